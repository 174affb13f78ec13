/*
 * Shows text in a font chosen by its content and shrinks it to a width. The constructors and
 * redraw both pick the font, and redraw then fits the new text. MultiLangLabelTTF keeps its key,
 * so a language notice can look the text up again.
 */
#include "game/ui/labels.h"

#include "game/state/notices.h"
#include "game/ui/multi_language_manager.h"
#include "game/ui/strings.h"

#include <algorithm>

namespace kestrune {
namespace {

std::string fontFor(const std::string& text, const std::string& otherFont)
{
    // The byte is unsigned because, where char is signed, UTF-8 bytes above 0x7F would be negative
    // and pass as ASCII. Empty text counts as ASCII.
    const bool plainAscii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    return plainAscii ? "fonts/FRAMD.TTF" : otherFont;
}

std::string languageFont()
{
    return MultiLanguageManager::getInstance()->getLanguageFont();
}

} // namespace

GameLabel::GameLabel(const std::string& text, TextStyle style, const std::string& otherFont)
    : Label(text, std::move(style))
{
    if (getStyle().font.empty()) setFont(fontFor(text, otherFont));
}

void GameLabel::redraw(const std::string& text)
{
    setText(text);
    setDimensions({});
    setAlignment(HAlign::Left, VAlign::Top);
    setFont(fontFor(text, ""));
    fit();
}

void GameLabel::setMaxWidth(float width)
{
    mMaxWidth = width;
    fit();
}

void GameLabel::fit()
{
    // A width of 300 with a limit of 200 scales by 2/3, and a later, shorter text returns to 1.
    // This needs getWidth to leave the scale out. A limit of 0 leaves the scale as it is.
    if (mMaxWidth > 0) setScale(getWidth() > mMaxWidth ? mMaxWidth / getWidth() : 1);
}

MultiLangLabelTTF* MultiLangLabelTTF::create(std::string_view key, float size, Colour colour)
{
    auto* label = create(key, size, {}, HAlign::Left, VAlign::Top, languageFont());
    label->setColour(colour);
    return label;
}

MultiLangLabelTTF* MultiLangLabelTTF::create(std::string_view key, float size, Size dimensions, HAlign hAlign,
                                             VAlign vAlign, std::string font)
{
    return make<MultiLangLabelTTF>(key, TextStyle{std::move(font), size, dimensions, hAlign, vAlign});
}

MultiLangLabelTTF::MultiLangLabelTTF(std::string_view key, TextStyle style)
    : GameLabel(getLocalString(key), std::move(style), ""), mKey(key)
{
    mSubscriptions.on(notice::language, [this] { onLanguageNotified(); });
}

void MultiLangLabelTTF::updateView(std::string_view key)
{
    // The key is set first because onLanguageNotified looks up mKey.
    setLocalStringKey(key);
    onLanguageNotified();
}

void MultiLangLabelTTF::onLanguageNotified()
{
    redraw(getLocalString(mKey));
}

MySelfLabelTTF* MySelfLabelTTF::create(const std::string& text, float size, Size dimensions, HAlign hAlign,
                                       VAlign vAlign, std::string font)
{
    return make<MySelfLabelTTF>(text, TextStyle{std::move(font), size, dimensions, hAlign, vAlign});
}

MySelfLabelTTF::MySelfLabelTTF(const std::string& text, TextStyle style)
    : GameLabel(text, std::move(style), languageFont())
{}

void MySelfLabelTTF::updateView(const std::string& text, bool isKey)
{
    // A key is looked up once and not kept, so this label does not follow a later change of
    // language.
    redraw(isKey ? getLocalString(text) : text);
}

} // namespace kestrune
