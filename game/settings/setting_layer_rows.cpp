/*
 * Turns a kind of row into a widget, and a tap on it into an action. `lookOf` supplies the title,
 * icon and right end, from which `createRow` builds the item with a callback that holds the page
 * and the kind. A tap then reaches `onRowTapped`, which opens a web page, calls the owner's
 * callback or passes on to a click handler. The sound and vibration handlers find their row again
 * through `getRow`, because the switch has to be redrawn.
 */
#include "engine/core/director.h"
#include "game/platform/function_library.h"
#include "game/platform/mobile_ads_library.h"
#include "game/platform/web_pages.h"
#include "game/play/rhythm_calibration.h"
#include "game/settings/jp_next_one_dialog.h"
#include "game/settings/setting_item.h"
#include "game/settings/setting_layer.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"

namespace kestrune {
namespace {

constexpr Colour rowColour{180, 203, 238};
constexpr float titleSize = 31;
constexpr float versionSize = 23;
constexpr int calibrationDepth = 10001;
constexpr int informationDepth = 6000;
constexpr int shakeStrength = 25;

// Becomes two flags of `SettingItem::create`, `hasArraw` and `isSound`: None gives false and
// false, Arrow true and false, Switch true and true.
enum class RightEnd { None, Arrow, Switch };

// `title` is used twice: as the key of the label's text and as the name of the row's node.
struct RowLook {
    const char* title;
    const char* icon;
    RightEnd right;
};

RowLook lookOf(SettingRowKind kind)
{
    using enum SettingRowKind;
    switch (kind) {
    case DataSync: return {"fb_SyncData", "set/sz_ic_10.png", RightEnd::Arrow};
    case Offset: return {"setting_offset", "rhythmCalibration/set_ico_oa.png", RightEnd::Arrow};
    case Sound: return {"setting_sound", "set/sz_ic_1.png", RightEnd::Switch};
    case Vibrate: return {"vibrate", "set/sz_ic_9.png", RightEnd::Switch};
    case Language: return {"language", "set/sz_ic_3.png", RightEnd::Arrow};
    case Rating: return {"setting_rating", "set/sz_ic_2.png", RightEnd::None};
    case Social: return {"fb_jump_title", "set/sz_ic_fb_jump.png", RightEnd::None};
    case Terms: return {"user_Agreement", "set/sz_ic_8.png", RightEnd::None};
    case Privacy: return {"setting_privacy", "set/sz_ic_5.png", RightEnd::None};
    case PrivacyOptions: return {"cmp_set", "set/sz_ic_8.png", RightEnd::None};
    case About: return {"Kestrune", "set/sz_ic_6.png", RightEnd::None};
    case Information: return {"jp_nextone_title", "set/sz_ic_jp_nextone_entry.png", RightEnd::Arrow};
    case Unsubscribe: return {"setting_unsubscribe", "set/sz_ic_12.png", RightEnd::Arrow};
    }
    // Reached only by a value outside the enumeration. A new kind needs its own case above, or its
    // row comes out without title and icon.
    return {"", "", RightEnd::None};
}

} // namespace

SettingItem* SettingLayer::createRow(SettingRowKind kind)
{
    const RowLook look = lookOf(kind);
    // The callback captures the page and not the row, so it must not outlive the page.
    SettingItem* row = SettingItem::create(
        kvo_CreateSprite(look.icon), [this, kind] { onRowTapped(kind); },
        MultiLangLabelTTF::create(look.title, titleSize, rowColour), look.right != RightEnd::None, rowColour,
        look.right == RightEnd::Switch);
    row->setName(look.title);
    // The title is held to three quarters of the row, which leaves room for the right end in
    // languages with long words.
    if (MultiLangLabelTTF* title = row->getTitleTTF()) title->setMaxWidth(0.75f * row->getWidth());
    // These two calls show the present state without changing it; false keeps `updateVibrate` from
    // flipping. Sound has no such call here because `updateSound` flips the setting whenever it
    // runs.
    if (kind == SettingRowKind::DataSync) row->updateSync();
    if (kind == SettingRowKind::Vibrate) row->updateVibrate(false);
    if (kind == SettingRowKind::About)
        place(*row, textLabel(FunctionLibrary::getInstance()->getVersionName(), versionSize),
              {.at = perVec(*row, 0.8f, 0.5f), .name = "version", .colour = rowColour});
    return row;
}

void SettingLayer::onRowTapped(SettingRowKind kind)
{
    using enum SettingRowKind;
    switch (kind) {
    case DataSync: return clickFacebookBtn(this);
    case Offset: return clickRhythmCalibrationBtn(this);
    case Sound: return clickSoundBtn(this);
    case Vibrate: return clickVibrateBtn(this);
    case Language: return clickLanguageBtn(this);
    // Without a callback the tap is silent. The callback is looked up at the tap, so the owner may
    // set it after the page is made.
    case Rating:
        if (!mHpCallback) return;
        mHpCallback(this);
        return playSound(sfx::menuClick);
    case Social: return openPage(webPage::social());
    case Terms: return openPage(webPage::terms());
    case Privacy: return openPage(webPage::privacyPolicy());
    case PrivacyOptions: return MobileAdsLibrary::getInstance()->showPrivacyOptions();
    case About: return;
    case Information: return clickJpNextOneBtn(this);
    case Unsubscribe: return openPage(webPage::subscriptions());
    }
}

void SettingLayer::openPage(const std::string& address)
{
    FunctionLibrary::getInstance()->openWebUrl(address);
    playSound(sfx::menuClick);
}

// The setting flips before the click is played, so `playSound` runs under the new state.
void SettingLayer::clickSoundBtn(Object*)
{
    if (SettingItem* row = getRow(SettingRowKind::Sound)) row->updateSound();
    playSound(sfx::menuClick);
}

void SettingLayer::clickVibrateBtn(Object*)
{
    // Null when the page has no such row; then neither the setting nor the device is touched.
    SettingItem* row = getRow(SettingRowKind::Vibrate);
    if (!row) return;
    row->updateVibrate(true);
    // Read after the flip, so the phone shakes when vibration has just been turned on and stays
    // still when it has been turned off.
    if (gameData().getIsVibrateEnable()) FunctionLibrary::getInstance()->doShake(shakeStrength);
}

void SettingLayer::clickLanguageBtn(Object*)
{
    // The local copy keeps the function alive while it runs, even if it replaces
    // `mLanguageCallback` or closes the page.
    if (const Callback callback = mLanguageCallback) callback(this);
    playSound(sfx::menuClick);
}

void SettingLayer::clickRhythmCalibrationBtn(Object*)
{
    RhythmCalibration* page = RhythmCalibration::create();
    page->setAnchorPoint(Anchor::Centre);
    page->setPosition({0, 0});
    // Added to the scene, not to this page, which stays open beneath it.
    addToScene(page, calibrationDepth, "mRhythmCalibration");
}

void SettingLayer::clickJpNextOneBtn(Object*)
{
    playSound(sfx::menuClick);
    addToScene(JpNextOneDialog::create(), informationDepth, "jpDialog");
}

// Only sends the notice; the login view is the listener's work, and the row is not redrawn here.
void SettingLayer::clickFacebookBtn(Object*)
{
    notifyBool(notice::changeLoginView, true);
}

} // namespace kestrune
