#pragma once

#include "engine/io/files.h"

namespace kestrune {

/// The path of a download in the baked server folder, which lies beside the app's files.
inline std::string bakedServerFile(const std::string& name)
{
    const std::string known = "data/song_list.csv";
    const std::string path = files::fullPath(known);
    return path.substr(0, path.size() - known.size()) + "../server/" + name;
}

} // namespace kestrune
