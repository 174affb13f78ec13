/*
 * Builds the strip of skins and turns picks and rewarded videos into a skin in use. init() filters
 * the manager's records once, and the table then asks for cells by index, filling or reusing them.
 * A tapped cell writes the shown id and sends its notice, on which updateCurSkinBtn() acts only
 * after addCurSkinBtn(). The start tile's notices lead through a video to onVideoRewarded(), which
 * works on the shown id, so that id links the two paths.
 */
#include "game/shop/skin_layer.h"

#include "engine/widgets/table_view.h"
#include "game/events/pass_card_manager.h"
#include "game/home/rows/base_select_item.h"
#include "game/platform/watch_video.h"
#include "game/shop/skin_rules.h"
#include "game/shop/skin_scene_item.h"
#include "game/songs/skins.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"
#include "game/ui/table.h"

namespace kestrune {
namespace {

constexpr Size viewSize{680, 180};
constexpr Size cellSize{131, 147};
constexpr Size cellPitch{136, 157};
constexpr float listRise = 135 - 5; // above the layer's foot
constexpr float cellShift = 20;     // of each cell's picture, to the right
/// The shift takes the pictures past their cells' right edges. The last cell is wider, so that at the end of the strip
/// its picture keeps the margin that the first one has at the start, instead of running past the edge.
constexpr Size lastCellPitch{cellPitch.width + 2 * cellShift, cellPitch.height};

void setTreeOpacity(Node& node, int opacity)
{
    for (const Ref<Node>& child : node.getChildren()) {
        child->setOpacity(opacity);
        setTreeOpacity(*child, opacity);
    }
}

} // namespace

SkinLayer::SkinLayer()
{
    mSubscriptions.on(notice::curSkinShowUpdate, [this](Object* payload) { updateCurSkinBtn(payload); });
    mSubscriptions.on(notice::skinBtnTry, [this] { onSkinBtnCallback(true); });
    mSubscriptions.on(notice::skinBtnVideo, [this] { onSkinBtnCallback(false); });
}

SkinLayer::~SkinLayer()
{
    unscheduleAll();
}

bool SkinLayer::init()
{
    initView();
    return true;
}

void SkinLayer::initView()
{
    gameData().setCurShowSkinId(gameData().getCurUseSceneSkinId());
    mTable = place(*this, kvoUITableView::create(viewSize, cellSize, false), {.anchor = {0, 0}, .depth = 1});
    mTable->setCellProcessCallback([this] { _cellProcess(); });
    mTable->setTabelViewNonFixCellSizeCallback(
        [this](int index) { return index + 1 == std::ssize(mSkins) ? lastCellPitch : cellPitch; });
    const bool passCardOpen = PassCardManager::getPassCardTime() >= 1;
    // The list is filtered here once: a pass-card skin that is not owned stays out of this layer
    // even if the pass card opens later. The pointers are borrowed, so the manager must keep its
    // records alive and in place while the layer stands.
    for (const auto& record : SkinRecordManager::getInstance()->getRecords())
        if (record && skin_rules::isListed(*record, passCardOpen)) mSkins.push_back(record.get());
    mTable->cellCount = static_cast<int>(mSkins.size());
    mTable->reloadData();
    mTable->setPosition({(windowSize().width - viewSize.width) / 2, mTable->getPositionY() + listRise});
}

void SkinLayer::_cellProcess()
{
    const int index = mTable->getCurrentIndex();
    TableViewCell& cell = mTable->getCurrentCell() ? *mTable->getCurrentCell() : *mTable->addCell();
    if (index >= static_cast<int>(mSkins.size())) return;
    SceneRecordModel* record = mSkins[index];
    const bool placeholder = record->getID() == skin_rules::placeholderSkin;
    addOrUpdateItem(cell, record, placeholder ? SCENE_ITEM_TYPE::Placeholder : SCENE_ITEM_TYPE::Skin);
}

void SkinLayer::addOrUpdateItem(TableViewCell& cell, SceneRecordModel* record, SCENE_ITEM_TYPE kind)
{
    constexpr int skinTag = 0;
    constexpr int placeholderTag = 1;
    if (auto* item = cell.getChildByName<SceneItem>(kvoUITableView::content)) {
        // Only a skin cell that gets another skin is refilled. With a placeholder on either side
        // the item is rebuilt, because updateRecord() also sets the frame and the lock, which a
        // placeholder is built without.
        if (item->getTag() == skinTag && kind == SCENE_ITEM_TYPE::Skin) return item->updateRecord(record, kind);
        item->removeFromParent();
    }
    // An item 131 wide centred at 136 / 2 + 20 = 88 spans 22.5 to 153.5. That is 17.5 past an
    // ordinary cell, and leaves 22.5 free in the last one, which is 176 wide.
    place(cell, SceneItem::create(record, cellSize, kind),
          {.at = {cellPitch.width / 2 + cellShift, 0}, // the last cell is wider only on its right
           .anchor = Anchor::BottomCentre,
           .name = kvoUITableView::content,
           .tag = kind == SCENE_ITEM_TYPE::Placeholder ? placeholderTag : skinTag});
}

void SkinLayer::addCurSkinBtn(int /*id*/)
{
    mArmed = true;
}

void SkinLayer::setOpacity(int opacity)
{
    Layer::setOpacity(opacity);
    setTreeOpacity(*this, opacity);
}

void SkinLayer::updateCurSkinBtn(Object* payload)
{
    const auto* id = dynamic_cast<CCInt*>(payload);
    // Until the list is armed, a tap changes which skin is shown but not which one is in use.
    if (!mArmed || !id) return;
    const SceneRecordModel* record = SkinRecordManager::getInstance()->getRecord(id->value);
    if (!record) return;
    GameData& data = gameData();
    // A locked skin is put in use too, and the start mode sent below tells what playing it takes.
    // For a player without VIP, a coin skin with no try sends 2 and a video skin with no try sends
    // 3.
    data.setCurUseSceneSkinId(record->getID(), record->getSkinId());
    notify(notice::changeSkin);
    notifyInt(notice::updateStartBtn, static_cast<int>(skin_rules::startMode(*record, data.getIsVip())));
    notify(notice::skinUrlData);
}

void SkinLayer::onSkinBtnCallback(bool tryOnly)
{
    const std::string source = skin_rules::videoSource(playedSongId());
    watchVideo(*this, "game_skin", source, [this, tryOnly](VideoOutcome outcome) {
        if (outcome == VideoOutcome::Rewarded) onVideoRewarded(tryOnly);
    });
}

void SkinLayer::onVideoRewarded(bool tryOnly)
{
    SkinRecordManager& skins = *SkinRecordManager::getInstance();
    SceneRecordModel* record = skins.getRecord(gameData().getCurShowSkinId());
    if (!record) return;
    if (tryOnly) {
        record->setTry(1);
        skins.saveRecord(record);
    } else {
        skins.unlockForGood(record->getID());
    }
    // The skin in use is written before the notices, because the last two start the song and close
    // the GameSkinDialog that may hold this layer.
    gameData().setCurUseSceneSkinId(record->getID(), record->getSkinId());
    notifyInt(notice::skinListUpdateLock, record->getID());
    notify(notice::updateStartBtn); // with no mode the start tile acts as if touched: the song starts
    notify(notice::skinBtnStart);
}

} // namespace kestrune
