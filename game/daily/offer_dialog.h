#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

class AtcionDialog;
class ProgressTimer;
class SongRecordModel;

/// The card on which a song or a skin is offered: a heading, the thing, and one button.
class OfferDialog : public Dialog {
public:
    /// Runs when the player closes the card.
    KESTRUNE_PROPERTY(std::function<void()>, CloseCallback);

protected:
    /// The mask, the popping panel and its close button.
    Node& addCard();
    void addHeading(Node* heading);
    /// The heading ribbon, with a key's text on its band.
    void addRibbonHeading(std::string_view ribbon, std::string_view key);
    /// A song's title, its artist and its icon, which plays the preview.
    void addSong(SongRecordModel& song);
    MySprite& addMainButton(std::function<void()> onTap);
    /// "Play now", with confetti and a fanfare.
    void celebrateGift(std::function<void()> onPlay);

private:
    void close();

    Node* mPanel = nullptr;
};

/// A song's icon as a button that fetches, plays and stops its preview.
class PreviewDisc : public Node {
public:
    explicit PreviewDisc(SongRecordModel& song);

private:
    void onClickShitingBtn();
    void startPreview();
    void stopPreview();
    void updateDownLayer();
    void updateDownLayerPost(float percent);
    void showPlaying(bool playing);

    SongRecordModel& mSong;
    ProgressTimer* mCover = nullptr;
    AtcionDialog* mEqualiser = nullptr;
    Node* mPlayIcon = nullptr;
    bool mReady = true;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
