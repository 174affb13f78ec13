#pragma once

#include <string>

namespace kestrune {

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Without a closing "/"; "" when the folder could not be made.
    const std::string& path() const { return mPath; }
    std::string operator/(const std::string& name) const { return mPath + '/' + name; }

private:
    std::string mPath;
};

} // namespace kestrune
