#pragma once

// The colours and the buttons that all kinds of row share.

#include "game/ui/layout.h"

namespace kestrune {

namespace rowColour {
inline constexpr Colour title{180, 203, 238};
inline constexpr Colour author{142, 168, 196}; // at least 4.5:1 on the brightest part of the row's card
inline constexpr Colour playText{205, 194, 255};
inline constexpr Colour price{184, 232, 255};
inline constexpr Colour videoText{226, 251, 255};
inline constexpr Colour tries{169, 194, 226};
inline constexpr Colour event{144, 78, 230};
} // namespace rowColour

namespace rowPicture {
inline constexpr char play[] = "homeScene1/sy_bt_1.png";
inline constexpr char video[] = "homeScene1/sy_bt_1_2.png";
} // namespace rowPicture

constexpr const char* heartPicture(bool favourite)
{
    return favourite ? "homeScene/sy_ic_5.png" : "homeScene/sy_ic_5_2.png";
}

inline constexpr float rowCaptionSize = 28;
inline constexpr float rowTitleWidth = 330;
/// A row's line shrunk to its room below this share of its size can no longer be read, and is cut instead.
inline constexpr float smallestLineScale = 0.5f;

/// Where the bottom-right corner of a row's last button stands.
inline Vec2 buttonCorner(const Node& background)
{
    return {background.getWidth() - 8, 10};
}

/// Fits a line of a row to `width`: shrunk to it, or first cut with "..." where shrinking it would make it unreadable.
void fitToWidth(GameLabel& line, float width);
/// Narrows a line of a row to end a little before the shown buttons and badges that stand at its right, level with it.
void keepBeforeButtons(GameLabel& line, std::initializer_list<const Node*> obstacles);

/// A list button that does not move when pressed.
inline MySprite* rowButton(std::string_view picture, ClickCallback callback)
{
    return listButton(picture, std::move(callback), EClickEffect::None);
}

/// The face of a video button: a camera and a caption side by side, and a light that sweeps across them.
class VideoCaption : public Node {
public:
    VideoCaption(Size buttonSize, std::string_view labelName, std::string_view shineName);

    void updateView(std::string_view key);

private:
    void align();
    void addShine(std::string_view name);

    Node* mVideoIcon;
    MultiLangLabelTTF* mLabel;
    Subscriptions mSubscriptions;
};

/// Makes a button glow while the daily challenge's hour of double notes runs, if its tag starts a song for nothing.
void addDailyChallengeRewardTimeSp(Node& button);

} // namespace kestrune
