#pragma once

#include "tools/bake/art/element.h"
#include "tools/bake/core/job.h"

#include <memory>
#include <mutex>

namespace kestrune::bake {

class Lettering;

/// The objects, glyphs, flags and typeface of the npm packages, which are installed when first needed. Any thread may
/// use it.
class Library {
public:
    explicit Library(const Settings& settings);
    ~Library();

    /// Changes when the pinned packages do.
    const std::string& digest() const { return mDigest; }

    /// The <symbol> that an <import> stands for.
    std::string symbol(const Element& import, const std::string& id, Problems& problems);

    /// The bytes of a font file of the packages, named below their folder; a WOFF2 file comes unpacked.
    std::string fontFile(const std::string& file, Problems& problems);

private:
    bool install(Problems& problems);
    void runInstaller();
    void loadObjects();
    std::string object(const Element& import, const std::string& id, Problems& problems);
    std::string glyph(const Element& import, const std::string& id, Problems& problems) const;
    std::string flag(const Element& import, const std::string& id, Problems& problems) const;
    std::string label(const Element& import, const std::string& id, Problems& problems);

    std::string mSourceDir;
    std::string mInstallDir;
    std::string mDigest;
    std::once_flag mInstalled;
    Problems mInstallProblems;
    std::once_flag mObjectsLoaded;
    std::map<std::string, std::string> mObjects;
    std::mutex mLetteringLock;
    std::unique_ptr<Lettering> mLettering;
};

} // namespace kestrune::bake
