#pragma once

#include "engine/core/node.h"
#include "engine/text/text_style.h"

namespace kestrune {

class TextBlock;
struct TextPicture;

/// Text in any script, anchored at its centre and drawn in the node's colour at the window's own resolution.
/// Its content size follows the text and the style.
class Label : public Node {
public:
    explicit Label(std::string text = {}, TextStyle style = {});
    Label(std::string text, float fontSize) : Label(std::move(text), TextStyle{.size = fontSize}) {}

    const std::string& getText() const { return mText; }
    void setText(std::string_view text);

    const TextStyle& getStyle() const { return mStyle; }
    void setStyle(TextStyle style);
    void setFont(std::string file) { restyle().font = std::move(file); }
    float getFontSize() const { return mStyle.size; }
    void setFontSize(float size) { restyle().size = size; }
    void setDimensions(Size dimensions) { restyle().dimensions = dimensions; }
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    void setBold(bool bold = true) { restyle().bold = bold; }
    void setItalic(bool italic = true) { restyle().italic = italic; }
    void setOutline(Colour colour, float width) { restyle().outline = {colour, width}; }
    void setShadow(TextShadow shadow) { restyle().shadow = shadow; }
    /// For text in a language other than the current one, such as a language's own name.
    void setLanguage(std::string tag) { restyle().language = std::move(tag); }

    Size getContentSize() const override;
    void setColour(Colour colour) override;
    /// Paints on a worker thread, from now, the picture of a label like this one that a screen will soon show at
    /// the window's scale, and keeps it with the pictures shown.
    void paintAhead();

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    TextStyle& restyle();
    TextBlock& block() const;
    Colour fill() const;
    /// Once the step's work that shows it is done, its picture begins to be painted on a worker thread.
    void prepareSoon();
    void prepare();
    /// 0 while nothing is drawn.
    float likelyScale() const;

    std::string mText;
    TextStyle mStyle;
    mutable std::shared_ptr<TextBlock> mBlock; ///< laid out when first needed
    std::shared_ptr<const TextPicture> mPicture;
    std::shared_ptr<const TextPicture> mPrepared; ///< for its first drawing, at the scale it then seemed to have
    bool mDrawn = false;                          ///< since it entered
    bool mWaitsToPrepare = false;
    float mLastScale = 0; ///< pixels for each point when it was last drawn
    std::uint64_t mLastFrame = 0;
    bool mMoving = false; ///< as decided in the frame last drawn
};

} // namespace kestrune
