#pragma once

#include "engine/core/notifications.h"
#include "engine/text/label.h"

namespace kestrune {

/// What the game's two labels share: the choice of font, and keeping within a width.
class GameLabel : public Label {
public:
    /// Scales the label down while it is wider than this, now and after each `updateView`.
    void setMaxWidth(float width);

protected:
    /// Plain ASCII is set in the game's font file, other text in `otherFont`; a font in the style wins over both.
    GameLabel(const std::string& text, TextStyle style, const std::string& otherFont);
    /// Also forgets the dimensions, the alignment and any font of the caller's.
    void redraw(const std::string& text);

private:
    void fit();

    float mMaxWidth = 0;
};

/// A label bound to a string key, which follows the language.
class MultiLangLabelTTF : public GameLabel {
public:
    static MultiLangLabelTTF* create(std::string_view key, float size, Colour colour);
    static MultiLangLabelTTF* create(std::string_view key, float size, Size dimensions = {},
                                     HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top, std::string font = {});
    MultiLangLabelTTF(std::string_view key, TextStyle style);

    const std::string& getLocalStringKey() const { return mKey; }
    void setLocalStringKey(std::string_view key) { mKey = key; }
    /// Binds another key and shows its text.
    void updateView(std::string_view key);

private:
    void onLanguageNotified();

    std::string mKey;
    Subscriptions mSubscriptions;
};

/// A label for a literal text.
class MySelfLabelTTF : public GameLabel {
public:
    static MySelfLabelTTF* create(const std::string& text, float size, Size dimensions = {},
                                  HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top, std::string font = {});
    MySelfLabelTTF(const std::string& text, TextStyle style);

    void updateView(const std::string& text, bool isKey = false);
};

} // namespace kestrune
