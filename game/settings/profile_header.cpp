/*
 * Builds the player's card around the window's middle and keeps it current by reading the game
 * state afresh. The constructor's order matters: addPicture ends in showProfile, which also sets
 * the banner, so addBanner must come first. The name box is made last and is therefore tested for
 * null there. Finished name edits go through storeName, while taps on the flag, and on the
 * settings page's banner, put a dialog over the scene.
 */
#include "game/settings/profile_header.h"

#include "engine/graphics/clipping_node.h"
#include "game/settings/country_dialog.h"
#include "game/settings/profile_dialog.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/flags.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

constexpr int longestName = 20; // characters
constexpr int headFrameDepth = 100;
constexpr int pickerDepth = 99999;
constexpr char headFrameName[] = "mIconFrame";

void openCountryPicker()
{
    playSound(sfx::menuClick);
    addToScene(CountryDialog::create(), pickerDepth);
}

void openProfileEditor()
{
    playSound(sfx::menuClick);
    addToScene(ProfileDialog::create(), pickerDepth);
}

} // namespace

ProfileHeader::ProfileHeader(Owner owner) : mOwner(owner)
{
    setName(nodeName);
    const float middle = windowSize().width / 2;
    const bool onSettings = owner == Owner::SettingsPage;
    addBanner(onSettings ? middle - 5 : middle);
    addPicture(middle - 260);
    addCountry(middle - 180);
    addName(middle - 180, onSettings ? middle + 40 : 400);
}

void ProfileHeader::addBanner(float x)
{
    // Only the settings page gets a button here; in the editor the banner is a plain sprite, so it
    // cannot open a second editor.
    if (mOwner == Owner::SettingsPage)
        mBanner = MySprite::createEmpty({}, openProfileEditor, EClickEffect::None);
    else
        mBanner = make<Sprite>();
    // With an empty path the banner gets no picture here, and the card below then supplies its
    // size.
    if (const std::string banner = gameData().getBannerIDIcon(GameData::playersChoice); !banner.empty())
        mBanner->setPicture(banner);
    place(*this, mBanner, {.at = {x, 0}, .name = "mBannerButton"});
    // The plain banner is clear, so a card lies behind every banner; the card gives the banner its size too.
    Node& card = *place(*mBanner, kvo_CreateSprite("rank/banner/banner1.png"), {.depth = -1});
    // The size must be settled before the card is centred, as the centre is worked out from it.
    if (!mBanner->hasPicture()) mBanner->setContentSize(card.getContentSize());
    card.setPosition(centre(*mBanner));
    // The cast succeeds only for the settings page's button. Its touch area follows the card,
    // whatever the size of the banner's own picture.
    if (auto* button = dynamic_cast<MySprite*>(mBanner)) button->setTouchAreaSize(card.getContentSize());
    if (mOwner == Owner::SettingsPage)
        place(*mBanner, kvo_CreateSprite("set/sz_bt_3.png"), {.at = centre(*mBanner) + Vec2{260, 0}, .scale = 1.5f});
}

void ProfileHeader::addPicture(float x)
{
    mFrameHolder = place(*this, kvo_CreateSprite("userInfo/frame.png"), {.at = {x, 0}, .name = "mProfileButton"});
    // The clipper lies at depth -1, behind the frame picture, and the profile picture sits at the
    // clipper's origin.
    auto* clipper = place(*mFrameHolder, make<ClippingNode>(kvo_CreateSprite("userInfo/shadow.png"), 0.05f),
                          {.at = centre(*mFrameHolder), .depth = -1, .name = "clipper"});
    mPicture = place(*clipper, kvo_CreateSprite(gameData().getPictureIDIcon(GameData::playersChoice)),
                     {.at = {}, .name = "mProfileSp"});
    // The name is left out because the name box does not exist yet.
    showProfile(false);
}

void ProfileHeader::addCountry(float x)
{
    MySprite* button = place(*this, kvo_CreateMySprite("userInfo/sz_you.png", openCountryPicker),
                             {.at = {x, -28}, .anchor = Anchor::MiddleLeft, .name = "mCountryButton"});
    // The flag starts without a picture; showCountry gives it one.
    mFlag = place(*button, make<Sprite>(), {.at = {25, button->getHeight() / 2}, .depth = 10, .name = "mCountrySp"});
    showCountry();
}

void ProfileHeader::addName(float x, float penX)
{
    mNameBox = place(*this, make<EditBox>(Size{200, 50}), {.at = {x, 28}, .anchor = Anchor::MiddleLeft, .depth = 20});
    mNameBox->setText(gameData().getUserName());
    mNameBox->setMaxLength(longestName);
    mNameBox->setFontColour(colours::white);
    mNameBox->setPlaceholderColour(colours::white);
    mNameBox->setDelegate(this);
    // The pen changes nothing itself: it opens the keyboard of the name box, whose delegate is
    // this header.
    MySprite* pen = place(*this, kvo_CreateMySprite("userInfo/sz_bianji.png", [this] { mNameBox->openKeyboard(); }),
                          {.at = {penX, 28}, .depth = 10});
    pen->setTouchAreaSizeScale(1.1f);
}

void ProfileHeader::showProfile(bool withName)
{
    GameData& data = gameData();
    if (const std::string banner = data.getBannerIDIcon(GameData::playersChoice); !banner.empty())
        mBanner->setPicture(banner);
    mPicture->setPicture(data.getPictureIDIcon(GameData::playersChoice));
    // The head frame is made on the first call and found by its name afterwards, so later calls
    // change its picture and do not stack frames.
    auto* frame = mFrameHolder->getChildByName<Sprite>(headFrameName);
    if (!frame)
        frame = place(*mFrameHolder, make<Sprite>(),
                      {.at = centre(*mFrameHolder), .depth = headFrameDepth, .name = headFrameName});
    frame->setPicture(data.getHeadBgIDIcon(GameData::playersChoice));
    if (withName && mNameBox) mNameBox->setText(data.getUserName());
}

void ProfileHeader::showCountry()
{
    if (mFlag) mFlag->setPicture(flagPath(gameData().getCountryID()));
}

void ProfileHeader::storeName(const EditBox& box)
{
    // An empty name is not stored, so the saved one stays. Both the end of editing and the return
    // key lead here, so one edit may store the same text twice.
    if (box.getText().empty()) return;
    gameData().setUserName(box.getText());
    notify(notice::pkDialogUpdateProfile);
}

} // namespace kestrune
