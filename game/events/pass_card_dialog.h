#pragma once

#include "engine/core/notifications.h"
#include "engine/widgets/scroll_view.h"
#include "game/events/pass_card_rules.h"

namespace kestrune {

class MySprite;

/// The pass card: a track of rows, one for each level of the season's notes, each with a reward for everyone and one
/// for owners of the card; the endless bank below them; a help tip; and the card's purchase. Add it to the running
/// scene, then call `initView`. Leaving, it asks the banners to show the new state.
class PassCardDialog : public Layer {
public:
    PassCardDialog();

    /// Sets the pictures of the screen, its track and its tip decoding, held while `owner` lasts, and paints the
    /// labels of the header and of the rows in sight as it opens.
    static void preparePictures(Object& owner);

    // pass_card_dialog.cpp: the screen, its tip and its toast
    void initView();
    void addTipDialog();
    void onShowTip(std::string_view key);

    // pass_card_track.cpp: the track, its rows and the bank
    void onPassCardNode();
    Node* onPassCardSp(int position, int threshold);
    void addIconBox(const PCReward& row, MySprite& button);
    static void onUnlockState(MySprite& button);
    void showRewordDialog(PCReward& row, MySprite& button);
    void addEndlessRewardSp(MySprite& button);
    void onEndlessRewardCallback(MySprite& button);

    // pass_card_purchase.cpp: the purchase panel
    void onShowBuyLayer();
    void onClickBtn();
    /// Shows what the card, granted already, opens: the panel goes and the track is built again.
    void onPurchased();
    void onRemove();

private:
    void onExit() override;
    void onClose();
    void addTrackHeader(Node& track);
    MySprite* addRewardButton(Node& row, PCReward* reward, bool premium, bool reached);
    void scrollToTarget(bool glide);
    static void paintLabelsAhead();
    static void paintTipAhead();

    bool mAddCoin = false;
    bool mAddDiamond = false;
    bool mTipOnThisVisit = false;
    bool mMarkerPlaced = false;
    pass_card::TrackScroll mScroll{};
    Weak<ScrollView> mScrollView;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
