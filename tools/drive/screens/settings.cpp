/*
 * Registers the settings page and the dialogs that open over it. The page is reached by a tap on
 * the home scene's own button, so openHome first brings that scene up and clears what could cover
 * the button.
 */
#include "engine/core/director.h"
#include "game/app/home_scene.h"
#include "game/settings/country_dialog.h"
#include "game/settings/jp_next_one_dialog.h"
#include "game/settings/profile_dialog.h"
#include "game/settings/setting_layer.h"
#include "game/state/game_data.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

/// The home scene, past the day's pop-ups, as the top bar's gear finds it.
void openHome(Driver& driver)
{
    constexpr int popUpDepth = 999;
    if (!dynamic_cast<HomeScene*>(runningScene())) {
        director().replaceScene(HomeScene::create());
        driver.frame();
    }
    // Gathered first and removed afterwards, as removing a child would change the list that the
    // loop walks. Depth 999 goes and 998 stays; an open settings page is spared at any depth.
    std::vector<Node*> popUps;
    for (const Ref<Node>& child : runningScene()->getChildren())
        if (child->getDepth() >= popUpDepth && !dynamic_cast<SettingLayer*>(child.get())) popUps.push_back(child.get());
    for (Node* popUp : popUps)
        popUp->removeFromParent();
}

void openSettings(Driver& driver)
{
    openHome(driver);
    driver.tap("mSettingButton");
}

/// Each of these opens from the settings page.
template <typename Page>
void openOverSettings(Driver& driver)
{
    // A settings page already in place is used again, so opening several of these in a row does
    // not tap for a new one.
    if (!driver.find("SettingLayer")) openSettings(driver);
    addToScene(Page::create(), 99999);
}

const ScreenList screens{
    {"CountryDialog", openOverSettings<CountryDialog>},
    {"JpNextOneDialog", openOverSettings<JpNextOneDialog>},
    {"ProfileDialog", openOverSettings<ProfileDialog>},
    {"SettingLayer", openSettings},
};

} // namespace
} // namespace kestrune
