#pragma once

#include "game/shop/pack_carousel.h"
#include "game/ui/dialog.h"

namespace kestrune {

/// One song of a pack, as its dialog shows it.
struct PackCard {
    const char* title;
    const char* picture;
    const char* preview;
};

/// What a pack's dialog sells. The dialog buys nothing itself: its button posts `buyNotice`, which a `ShopDialog`
/// answers, and that relabels the dialog by the names of its nodes.
struct PackOffer {
    const char* productId;
    const char* fallbackPrice;
    const char* buyNotice;
    bool (*owned)();
    void (*grant)();
    std::span<const PackCard> cards;
};

/// The dialog of a song pack: a carousel of its songs that turns every 8 s with the centre song's preview, the
/// price and a buy button. A tap on the dimmed area closes it.
class SongPackDialog : public Dialog {
protected:
    explicit SongPackDialog(const PackOffer& offer) : mOffer(offer) {}
    /// The mask "mSongInfo", which takes every touch that nothing in front takes, and closes on its end.
    Node& addMask();
    /// The panel "mBg": it takes the taps on it, so that they do not close the dialog.
    MySprite& addPanel(std::string_view picture, Vec2 at);
    /// The close button "mCloseBtn" in the panel's top right corner.
    void addCloseButton(Node& panel);
    /// A card in slot `index + 1`, which moves on by `step` every 8 s and then runs `arrived`.
    Sprite& addCard(Node& holder, int index, std::function<void(Node&)> step, std::function<void(Node&)> arrived);
    /// The song that a card shows, wherever it stands.
    const PackCard& songOf(const Node& card) const;
    /// Owned: grants the pack again, so that its rows open. Otherwise asks the shop to buy it.
    void onBuy() const;
    std::string priceText() const;
    virtual void close() { removeFromParent(); }

    const PackOffer& mOffer;
};

/// The artist pack: five songs by Quenvoril, whose previews play as effects over the paused music.
class BuySongInfoDialog : public SongPackDialog {
public:
    static BuySongInfoDialog* create() { return make<BuySongInfoDialog>(); }
    BuySongInfoDialog();

private:
    void initView() override;
    void addCards(Node& panel);
    void slide(Node& card);
    void arrive(Node& card);
    void close() override;
};

/// How the two packs of the depth carousel look.
struct DepthPackLook;

/// A pack whose cards step through slots of their own sizes and depths, and whose previews play as the music.
/// The music that played before comes back when the dialog goes.
class DepthPackDialog : public SongPackDialog {
protected:
    DepthPackDialog(const PackOffer& offer, const DepthPackLook& look);
    void initView() override;
    void onExit() override;

private:
    void addCards(Node& panel);
    void step(Node& card);
    void arrive(Node& card);
    void addGoodsBox(Node& panel);

    const DepthPackLook& mLook;
    std::string mSavedMusic;
    bool mSavedLoop = false;
};

/// The DidereDoro pack, four songs.
class BuyQuarterSongInfoDialog : public DepthPackDialog {
public:
    static BuyQuarterSongInfoDialog* create() { return make<BuyQuarterSongInfoDialog>(); }
    BuyQuarterSongInfoDialog();
};

/// The Dizade2010 pack, five songs. It is off sale: nothing opens it.
class BuyDizade2010SongInfoDialog : public DepthPackDialog {
public:
    static BuyDizade2010SongInfoDialog* create() { return make<BuyDizade2010SongInfoDialog>(); }
    BuyDizade2010SongInfoDialog();
};

} // namespace kestrune
