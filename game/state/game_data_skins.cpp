/*
 * Keeps track of the scene skin in use and picks images that go with it. The chosen skin and its
 * image set are saved together, while mCurShowSkinId follows the choice in memory. Helpers for
 * song icons, scroll views and the banner progress bar stand beside it.
 */
#include "game/state/game_data.h"

#include "engine/io/files.h"
#include "game/songs/skins.h"
#include "game/ui/layout.h"

#include <algorithm>

namespace kestrune {
namespace {

struct BarVariant {
    int mode;
    int skinImgId;
    const char* letter;
};
// Pairs of mode and image set that are not listed use the plain bar. The same letter can serve
// several pairs.
constexpr BarVariant barVariants[] = {{0, 5, "B"}, {0, 6, "C"}, {0, 7, "E"}, {0, 8, "D"},
                                      {0, 9, "D"}, {1, 6, "C"}, {1, 8, "B"}, {1, 10, "B"}};

} // namespace

/// A locked skin that the player was trying does not outlast the launch.
void GameData::restoreSkin()
{
    SkinRecordManager* skins = SkinRecordManager::getInstance();
    SceneRecordModel* record = skins->getRecord(getCurUseSceneSkinId());
    // A skin without a record is left as it is; just a record that is still locked sends the
    // player back to the standard skin.
    if (record && record->getIsUnLockType() != 0) {
        setCurUseSceneSkinId(key::skinInUse.fallback, key::skinImgId.fallback);
        record->setTry(0);
        skins->saveRecord(record);
    }
    mCurShowSkinId = getCurUseSceneSkinId();
}

void GameData::setCurUseSceneSkinId(int id, int resourceSetId)
{
    // A negative id is stored as 0, in memory and in the save alike.
    mCurShowSkinId = std::max(id, 0);
    key::skinInUse.write(mCurShowSkinId);
    key::skinImgId.write(resourceSetId);
}

std::string GameData::getGameBarStr(const std::string& base, int mode) const
{
    const int skinImgId = getCurSkinImgId();
    // With base "bar", mode 0 and image set 6 this gives "barC.png".
    for (const BarVariant& variant : barVariants)
        if (variant.mode == mode && variant.skinImgId == skinImgId) return base + variant.letter + ".png";
    return base + ".png";
}

std::string GameData::getSongIconPath(int iconNumber)
{
    const std::string icon = "songIcon/" + std::to_string(iconNumber) + ".jpg";
    // The writable folder comes first, so a downloaded icon wins over a bundled one of the same
    // name.
    for (const std::string& path : {files::writablePath() + icon, icon})
        if (files::exists(path)) return path;
    return "songIcon/default.jpg";
}

void GameData::addScrollViewBottomLayer(Node* parent, float topGap, float bottomY)
{
    constexpr float blockerHeight = 1000;
    const Size window = windowSize();
    const auto addBlocker = [&](float y, Vec2 anchor) {
        // An invisible sprite with an empty click handler, stretched to the window's width. One
        // stands on the upper edge of the scroll view and one hangs from the lower, covering the
        // space beyond it.
        MySprite* blocker = kvo_CreateMySprite(
            "mask9.png", [] {}, EClickEffect::None);
        blocker->setScaleX(window.width / blocker->getWidth());
        blocker->setScaleY(blockerHeight / blocker->getHeight());
        place(*parent, blocker, {.at = {window.width / 2, y}, .anchor = anchor, .opacity = 0});
    };
    addBlocker(window.height - topGap, Anchor::BottomCentre);
    addBlocker(bottomY, Anchor::TopCentre);
}

float GameData::getBannersLiheProgressPos(int gift, int stars)
{
    constexpr int giftsPerBanner = 5;
    // The division drops the remainder: gift 3 with 12 stars gives 12 / 5 = 2 and so 3.5. Below 5
    // stars it would be 0, which the lower limit of 1 keeps out of the fraction.
    return static_cast<float>(gift) + 1.f / static_cast<float>(std::max(stars / giftsPerBanner, 1));
}

} // namespace kestrune
