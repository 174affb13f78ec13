#pragma once

#include "desktop/host/desktop_host.h"
#include "engine/widgets/scroll_view.h"
#include "game/home/rows/song_select_item.h"
#include "game/home/top_bar_layer.h"
#include "game/platform/host_classes.h"
#include "game/shop/shop_dialog.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"

namespace kestrune {

using testing::ElementsAre;
using testing::IsEmpty;

/// A scene with the top bar, as the home scene has it, on which the shop page opens.
class OnTheTopBar : public testing::Test {
protected:
    explicit OnTheTopBar(bool purchasesBanned = false)
    {
        if (purchasesBanned) game.host().offer(hostClass::toolkit, "banIAP", [] { return true; });
        gameData();
        addTopBar(*runningScene(), 100);
        observers.on<CCInt>(notice::toast, [this](CCInt& code) { toasts.push_back(code.value); });
        game.wait(0.1);
    }

    /// As the home scene opens its shop tab.
    ShopDialog* openShop()
    {
        ShopDialog* page = place(*runningScene(), ShopDialog::create(), {.depth = 88, .name = "mStoreDialog"});
        page->initView();
        game.wait(0.1);
        return page;
    }

    /// A row or card of the open shop page, by name.
    Node* onPage(std::string_view name) const
    {
        auto* list = dynamic_cast<ScrollView*>(findInScene("mStoreDialog")->getChildByName("mScrollView"));
        return list->getContainer().getChildByName(name);
    }

    bool tapOnPage(std::string_view row, std::string_view button)
    {
        Node* found = onPage(row);
        return found && game.tap(found->getChildByName(button));
    }

    /// A player's tap on the button of a song's row in a list.
    bool tapSongRow(int songId)
    {
        SongRecordModel* song = SongRecordManager::getInstance()->getRecord(songId);
        addToScene(SongSelectItem::create(song, {678, 147}, SONG_ITEM_TYPE::Song, false), 10)
            ->setPosition(windowCentre());
        game.wait(0.1);
        return game.tap("mPlayBtn");
    }

    static int coins() { return gameData().getGlodNum(); }
    static int diamonds() { return gameData().getDiamondNum(); }

    Driver game{{.emptyScene = true}};
    std::vector<int> toasts;
    Subscriptions observers;
};

inline constexpr char buyButton[] = "homeScene1/sy_bt_1.png";

} // namespace kestrune
