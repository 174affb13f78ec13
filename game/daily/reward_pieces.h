#pragma once

#include "game/ui/dialog.h"

// What the daily dialogs and the reward pop-ups have in common.
namespace kestrune {

class SongRecordModel;

inline constexpr Colour rewardTitleColour{239, 241, 252};
inline constexpr Colour rewardTextColour{216, 240, 255};
inline constexpr PopIn offerPopIn{.from = 0.01f, .peak = 1.05f, .growSeconds = 0.15f, .settleSeconds = 0.07f};

/// A dialog during which the background music is paused, also across a trip to the background.
class QuietDialog : public Dialog {
protected:
    explicit QuietDialog(std::string bannerSource) : mBannerSource(std::move(bannerSource)) {}
    void onEnter() override;
    void onExit() override;
    void showBanner() const;

private:
    std::string mBannerSource;
};

/// "x5", dark, for a light card.
Label* amountLabel(int amount);
/// A strip with "+coins" and "+diamonds", each if above 0. Its parts start at scale 0: `grow` brings them to theirs.
Node* amountStrip(int coins, int diamonds, const std::function<void(Node& part, float scale)>& grow);
/// The daily challenge's prize: a medal that `decorateChallengePrize` completes.
inline constexpr char challengePrizePicture[] = "rank/dailychallenge/rewardbg.png";
void decorateChallengePrize(Node& medal);
/// A breathing glow and turning rays, to stand behind a prize.
void addHalo(Node& parent, Vec2 at);
/// Dims the whole window behind a prize, and swallows its touches.
Node* addPrizeShade(Node& parent, Vec2 at);
/// The red badge "playAdNumberBg" on a button's top-right corner.
Node* addCornerBadge(Node& button, float scale = 1);
/// The same with a number, whose label it answers.
MySelfLabelTTF* addCountBadge(Node& button, int count);
/// A caption and a video icon, side by side in the middle of a button.
void addVideoCaption(Node& button, std::string_view key, float size, std::string_view icon, bool iconFirst);
void pulseForever(Node& button);
/// The home scene's backdrop and the title of the daily rewards, in a node "mDailyRewardNode".
Node& addDailyRewardPage(Node& dialog, float titleAboveCentre);
/// Decodes the page's pictures and paints its title ahead of its showing; the pictures are kept while `owner` lasts.
void prepareDailyRewardPage(Object& owner);
/// Chinese players' pictures are their own.
bool speaksChinese();

/// Stops the music, makes the song the player's for good and starts it. Null does nothing. A download's overlay lies in
/// front of the dialog, however high that is.
void unlockAndStart(const Node& dialog, const SongRecordModel* song, std::string_view overlayName = "downLoad");

} // namespace kestrune
