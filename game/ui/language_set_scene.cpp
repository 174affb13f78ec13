/*
 * Shows a full-window page with a scrolling list of languages and switches the game to the one
 * tapped. The page lays down a mask, a background, a header, the list and a close button, and the
 * table asks for its cells through a callback that refills a reused row or makes a new one. A tap
 * on a row goes to the shared MultiLanguageManager, which loads the language and sends
 * notice::language. The rows listen for that notice and compare their code with the current one,
 * so no row stores whether it is chosen.
 */
#include "game/ui/language_set_scene.h"

#include "game/platform/function_library.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/multi_language_manager.h"
#include "game/ui/table.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

LanguageListNewItem* LanguageListNewItem::create(int type, const std::string& displayName)
{
    auto* row = make<LanguageListNewItem>();
    row->updateView(type, displayName);
    return row;
}

bool LanguageListNewItem::init()
{
    constexpr float tapTolerance = 5; // points, up or down
    mNameLabel = place(*this, textLabel("", 38), {.anchor = Anchor::MiddleLeft, .colour = {180, 203, 238}});
    mMark = place(*this, make<Sprite>());
    // The row that loses the choice is not the one tapped, so the marks are redrawn on the notice
    // and not in the touch handler.
    mSubscriptions.on(notice::language, [this] { showChoice(); });
    setTouchListener({
        .swallows = false,
        .began =
            [this](const Touch& touch) {
                if (!containsWorldPoint(touch.location) || !isShownAt(touch.location)) return false;
                mMoved = false;
                return true;
            },
        .moved =
            [this](const Touch& touch) {
                // Sticks for the rest of the touch: a finger that strays 6 points down and comes
                // back is still a drag. Sideways movement counts only once it leaves the row.
                mMoved |=
                    !containsWorldPoint(touch.location) || std::abs(touch.location.y - touch.start.y) > tapTolerance;
            },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
    });
    return true;
}

void LanguageListNewItem::updateView(int type, const std::string& displayName)
{
    setLanguageType(type);
    setLanguageDisplayName(displayName);
    // The tag goes in before the text, so that the name is set in the faces of its own language.
    // The row for code 21 gets "zh-tw" even while the game runs in English.
    mNameLabel->setLanguage(MultiLanguageManager::tagOf(type));
    mNameLabel->updateView(displayName);
    showChoice();
}

bool LanguageListNewItem::isCurrent() const
{
    return mLanguageType == MultiLanguageManager::getInstance()->getCurLanguageType();
}

void LanguageListNewItem::showChoice()
{
    setPicture(isCurrent() ? "set/H_sz_02.png" : "set/H_sz_01.png");
    mMark->setPicture(isCurrent() ? "set/H_sz_04.png" : "set/H_sz_03.png");
    // Positions follow the pictures because they are fractions of the row's size, which comes from
    // its picture. On a row 600 wide the mark stands at x 528.
    mMark->setPosition(perVec(*this, 1, 0.5f) - Vec2{72, 0});
    mNameLabel->setPosition(perVec(*this, 0.047f, 0.5f));
}

void LanguageListNewItem::onTouchEnded(const Touch& touch)
{
    if (mMoved || !containsWorldPoint(touch.location) || isCurrent()) return;
    MultiLanguageManager::getInstance()->changeLanguage(mLanguageType);
    playSound("sfx/moreLangure.mp3");
}

void LanguageSetScene::initView()
{
    // At opacity 0 the mask dims nothing, but it still keeps touches from what lies behind the
    // page.
    addModalMask(*this, 0);
    gameData().setBannerAdsVisible(true, "LanguageSetScene");

    const Size window = windowSize();
    const float notch = gameData().getLiuHaiHeight();
    place(*this, kvo_CreateSprite("homeScene/scene_1/sy_bg_1.png"),
          {.at = windowCentre(), .depth = -1, .size = {window.width + 10, window.height + 10}});
    addHeader(notch);
    addList(notch);
    MySprite* close = place(*this, kvo_CreateMySprite("set/closeBtn.png", [this] { onClose(); }),
                            {.at = window.at(1, 1) - Vec2{25, 70 + notch}, .anchor = Anchor::TopRight, .depth = 10});
    close->setIsOnlyOnceClick(true);
}

void LanguageSetScene::addHeader(float notch)
{
    const Size window = windowSize();
    Node& strip = *place(*this, blackPanel({window.width, 0.084f * window.height + 20}, 0),
                         {.at = window.at(0, 1), .anchor = Anchor::TopLeft, .depth = 1});
    // The strip is transparent but lies above the list, so a touch that begins in this band does
    // not reach a row scrolled beneath it. Touches elsewhere are refused and pass on.
    strip.setTouchListener(
        {.began = [&strip](const Touch& touch) { return strip.containsWorldPoint(touch.location); }});
    Node& plate =
        *place(strip, kvo_CreateSprite("set/yuyan_di.png"), {.at = centre(strip) - Vec2{0, 160 + notch}, .depth = 1});
    place(plate, kvo_CreateSprite("set/sz_ic_3.png"), {.at = centre(plate) + Vec2{-80, 4}});
    place(plate, keyLabel("language", 40),
          {.at = centre(plate) + Vec2{-30, 4}, .anchor = Anchor::MiddleLeft, .maxWidth = plate.getWidth() / 2});
}

void LanguageSetScene::addList(float notch)
{
    const Size window = windowSize();
    const float tallScreenMargin = FunctionLibrary::getInstance()->isDeviceIsDoublePage() ? 140 : 0;
    // The height is chosen together with the position below. With a window 1000 high and no notch
    // the top is at 720 and the height 600, which leaves 120 points at the bottom; the extra
    // margin makes that 260.
    mList = kvoUITableView::create({window.width, 0.92f * window.height - 320 - tallScreenMargin}, {window.width, 105});
    place(*this, mList, {.at = window.at(0.5f, 0.92f) - Vec2{0, 200 + notch}, .anchor = Anchor::TopCentre});
    mList->setCellProcessCallback([this] { _cellProcess(); });
    const MultiLanguageManager& languages = *MultiLanguageManager::getInstance();
    mList->cellCount = languages.getSupportLanguageCount();
    mList->reloadData();
    // The page opens on the language in use, wherever it stands in the list.
    const auto& offers = languages.getDisplayNameList();
    const auto current =
        std::ranges::find_if(offers, [&](const auto& offer) { return offer.type == languages.getCurLanguageType(); });
    // A current language that is not offered is not found, and the list is not scrolled. If
    // several offers share a code, the first one counts.
    if (current != offers.end()) mList->scrollToCell(static_cast<int>(current - offers.begin()));
}

void LanguageSetScene::_cellProcess()
{
    // The index is used unchecked, which holds as long as cellCount equals the number of offers,
    // as addList() sets it.
    const auto& offer = MultiLanguageManager::getInstance()->getDisplayNameList()[mList->getCurrentIndex()];
    if (auto* row = mList->reusedContent<LanguageListNewItem>()) return row->updateView(offer.type, offer.name);
    Node& cell = *mList->addCell();
    place(cell, LanguageListNewItem::create(offer.type, offer.name),
          {.at = perVec(cell, 0.5f, 0), .anchor = Anchor::BottomCentre, .name = kvoUITableView::content, .tag = 0});
}

void LanguageSetScene::onClose()
{
    // Runs from a copy, so the function stays alive even if it replaces mBackCallback. Removing
    // the page comes last, because nothing may touch its members afterwards.
    if (const auto callback = mBackCallback) callback();
    playSound(sfx::menuClick);
    notify(notice::updateLabel);
    removeFromParent();
}

} // namespace kestrune
