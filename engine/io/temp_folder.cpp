/*
 * Makes a uniquely named folder, whose six X's mkdtemp replaces in place, and deletes it with its
 * contents at the end.
 */
#include "engine/io/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace kestrune {

TempFolder::TempFolder()
{
    std::error_code error;
    mPath = std::filesystem::temp_directory_path(error) / "kestrune-XXXXXX";
    if (error || !mkdtemp(mPath.data())) mPath.clear();
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

} // namespace kestrune
