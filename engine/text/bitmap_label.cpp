/*
 * Draws text from pictures of its characters. A font comes from a JSON file with a sheet picture
 * or from a strip of digits, and both readers fill the same BitmapFont. setText and draw both go
 * through walk, one to measure and one to paint, so that the label's size and its picture agree on
 * positions and on skipped characters.
 */
#include "engine/text/bitmap_label.h"

#include "engine/graphics/asset_json.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/text/utf8.h"

#include <map>

namespace kestrune {

struct BitmapFont {
    struct Glyph {
        SpriteFrame frame;
        float advance;
    };

    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;

    /// Calls `use(glyph, x)` for each glyph of the text, and answers the text's width.
    float walk(std::string_view text, auto use) const
    {
        float x = 0;
        for (const char32_t character : utf8::decode(text)) {
            const auto found = glyphs.find(character);
            // A character without a glyph takes no room: in a font of digits alone, "1,5" comes
            // out as wide as "15".
            if (found == glyphs.end()) continue;
            use(found->second, x);
            x += found->second.advance;
        }
        return x;
    }
};

namespace {

std::shared_ptr<const BitmapFont> readFont(std::string_view file)
{
    const auto font = std::make_shared<BitmapFont>();
    const Json json = asset::read(file, "bitmap font", "glyphs");
    const SpriteFrame sheet = json ? frames::load(asset::beside(file, json["texture"].asString())) : SpriteFrame{};
    // Without a readable file or sheet the font is empty but not null: the label then has no size
    // and draws nothing.
    if (!sheet) return font;
    font->lineHeight = asset::number(json["lineHeight"]);
    for (const auto& [character, glyph] : json["glyphs"].members())
        font->glyphs[utf8::decode(character)[0]] = {sheet.cropped(asset::rect(glyph)), asset::number(glyph[4])};
    return font;
}

std::shared_ptr<const BitmapFont> cutStrip(std::string_view picture)
{
    constexpr int digits = 10;
    const auto font = std::make_shared<BitmapFont>();
    const SpriteFrame strip = frames::load(picture);
    // The ten digits must stand in order from 0 and be equally wide: a strip of 200 by 30 gives
    // cells of 20 by 30, and the 3 is cut from the fourth.
    const Size cell{strip.size().width / digits, strip.size().height};
    font->lineHeight = cell.height;
    for (int digit = 0; digit < digits; ++digit)
        font->glyphs[U'0' + digit] = {strip.cropped({cell.at(static_cast<float>(digit), 0), cell}), cell.width};
    return font;
}

} // namespace

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile) : BitmapLabel(text, readFont(fontFile)) {}

BitmapLabel::BitmapLabel(std::string_view text, DigitStrip strip) : BitmapLabel(text, cutStrip(strip.picture)) {}

BitmapLabel::BitmapLabel(std::string_view text, std::shared_ptr<const BitmapFont> font) : mFont(std::move(font))
{
    Node::setAnchorPoint(Anchor::Centre);
    setText(text);
}

void BitmapLabel::setText(std::string_view text)
{
    mText = text;
    setContentSize({mFont->walk(mText, [](const auto&, float) {}), mFont->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer, const Affine& toWorld)
{
    const Paint paint{getColour(), getDisplayedOpacity()};
    mFont->walk(mText, [&](const BitmapFont::Glyph& glyph, float x) {
        // The picture is centred in its advance: with an advance of 20, one that is 16 wide starts
        // 2 to the right of `x`, and one that is 24 wide starts 2 to the left.
        const Size size = glyph.frame.size();
        renderer.drawPicture(glyph.frame, toWorld, {{x + (glyph.advance - size.width) / 2, 0}, size}, paint);
    });
}

} // namespace kestrune
