#pragma once

#include <optional>
#include <string>

using PangoFontMap = struct _PangoFontMap;

namespace kestrune::bake {

/// Turns words into shapes, with the fonts of one folder and none of the machine's.
class Lettering {
public:
    explicit Lettering(const std::string& fontFolder);
    Lettering(const Lettering&) = delete;
    ~Lettering();

    struct Outline {
        std::string path; ///< SVG path data, from x = 0, with the middle of the capitals at y = 0
        double width = 0;
    };

    /// Nothing when the fonts lack one of the characters.
    std::optional<Outline> outline(const std::string& text, double size, int weight) const;

private:
    PangoFontMap* mFonts;
};

} // namespace kestrune::bake
