#pragma once

#include "engine/text/text_block.h"

#include <list>
#include <string>
#include <unordered_map>

namespace kestrune {

/// Painted texts kept after their labels have gone, so that a screen built again or a pop-up opened again paints
/// none of them. Each is found by everything that makes its pixels; the least lately used go first once they hold
/// more than their bound.
class TextPictures {
public:
    /// About 2.4 MB at four bytes a pixel: the texts of the home and its list with a pop-up over them. A larger bound
    /// keeps more screens painted but fills over dozens of songs (8 MB took the heap 8.8 % up over 45 songs).
    static constexpr double mostPixelsShared = 600'000;

    explicit TextPictures(double mostPixels) : mMostPixels(mostPixels) {}

    /// The one kept for the whole game.
    static TextPictures& shared();

    /// Null when none is kept under this key. A found one is the latest used.
    std::shared_ptr<const TextPicture> find(const std::string& key);
    /// Replaces what the key held. A picture larger than the whole bound is not kept.
    void keep(const std::string& key, std::shared_ptr<const TextPicture> picture);

    double getPixels() const { return mPixels; }
    std::size_t getCount() const { return mByKey.size(); }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<const TextPicture> picture;
        double pixels = 0;
    };

    void drop(std::list<Entry>::iterator entry);

    double mMostPixels;
    double mPixels = 0;
    std::list<Entry> mEntries; ///< the latest used first
    std::unordered_map<std::string, std::list<Entry>::iterator> mByKey;
};

} // namespace kestrune
