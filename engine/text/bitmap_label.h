#pragma once

#include "engine/core/node.h"

namespace kestrune {

struct BitmapFont;

/// A picture of the digits 0 to 9 in ten equal cells.
struct DigitStrip {
    std::string_view picture;
};

/// One line of ready-drawn glyphs, anchored at its centre. Characters that the font lacks are left out.
class BitmapLabel : public Node {
public:
    BitmapLabel(std::string_view text, std::string_view fontFile);
    BitmapLabel(std::string_view text, DigitStrip strip);

    const std::string& getText() const { return mText; }
    void setText(std::string_view text);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    BitmapLabel(std::string_view text, std::shared_ptr<const BitmapFont> font);

    std::string mText;
    std::shared_ptr<const BitmapFont> mFont;
};

} // namespace kestrune
