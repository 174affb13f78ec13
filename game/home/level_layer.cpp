/*
 * Fills and scrolls the home page's song list. A notice with a list type reaches changeList, which
 * saves the scroll offset of the tab being left; upDateItenLiset then loads the new rows, numbers
 * them, reloads the table, restores that tab's offset and slides the table in. The offsets live in
 * GameData, one for each tab, so they outlast this layer. The row heights computed here serve both
 * the table and the scroll positions, and the two must agree.
 */
#include "game/home/level_layer.h"

#include "engine/core/random.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"

namespace kestrune {
namespace {

constexpr float sceneCellHeight = 408;
constexpr float chestPlateHeight = 100;

struct OffsetMemory {
    const float& (GameData::*get)() const;
    void (GameData::*set)(float);
};

// The entries are picked by the tab's numeric value, so their order must match HomeTab. A new tab
// needs an entry at its own position, or the lookup reads past the table or mixes up two tabs'
// offsets.
const OffsetMemory& offsetMemory(HomeTab tab)
{
    static constexpr OffsetMemory byTab[] = {
        {&GameData::getHomeListViewOffsetY, &GameData::setHomeListViewOffsetY},
        {&GameData::getHomeListViewQuarterSongOffsetY, &GameData::setHomeListViewQuarterSongOffsetY},
        {&GameData::getHomeListViewNewOffsetY, &GameData::setHomeListViewNewOffsetY},
        {&GameData::getHomeListViewHotOffsetY, &GameData::setHomeListViewHotOffsetY},
        {&GameData::getHomeListViewCollectionOffsetY, &GameData::setHomeListViewCollectionOffsetY},
        {&GameData::getHomeListViewHardOffsetY, &GameData::setHomeListViewHardOffsetY},
    };
    return byTab[static_cast<int>(tab)];
}

std::optional<HomeTab> tabOf(int listType)
{
    return tabOfListType(listType, gameData().isHideQuarterSong());
}

/// The first scene row grows by the day's recommended song, from the third song of the day until it is played.
float recommendationHeight(const SongRecordModel& sceneRow)
{
    const bool shown =
        sceneRow.getIconType() == 1 && gameData().getDailyRecom() == 0 && gameData().getCurDayPlaySongNum() >= 3;
    return shown ? 92 : 0;
}

// The table callback and numberRows both take heights from here. A scene row of icon type 1 with
// the recommendation showing is 408 + 100 + 92 = 600 high.
float cellHeight(const SongRecordModel& record)
{
    if (record.getItemType() != itemType::Scene) return songCellHeight;
    return sceneCellHeight + (record.getIconType() == 1 ? chestPlateHeight : 0) + recommendationHeight(record);
}

Size rowSize(const SongRecordModel& record)
{
    switch (record.getItemType()) {
    case itemType::Scene: return {689, 402 + recommendationHeight(record)};
    case itemType::StarBanner: return {679, 147};
    default: return songRowSize;
    }
}

} // namespace

LevelLayer::LevelLayer() : mShownType(gameData().getHomeListViewType())
{
    mSubscriptions.on<CCInt>(notice::viewListUpdate, [this](CCInt& listType) { changeList(listType.value); });
    mSubscriptions.on<CCBoolRef>(notice::gotoDot, [this](CCBoolRef& scrolls) {
        if (scrolls.value) gotoDot();
    });
    mSubscriptions.on(notice::downloadGameData, [this] { mTable->reloadData(); });

    const SongRecordManager& records = *SongRecordManager::getInstance();
    // With neither a recommended song nor one to take its place, the day's recommendation is
    // marked as done, so recommendationHeight leaves no space for it.
    const bool nothingToRecommend = !records.getRecord(gameData().getRecomSongId()) && !records.getRoundRecordNew();
    if (nothingToRecommend) gameData().setDailyRecom(1);
}

bool LevelLayer::init()
{
    initView();
    return true;
}

void LevelLayer::initView()
{
    mListHeight = getHeight() - topBand - 95 - gameData().getLiuHaiHeight();
    mTable = place(*this, kvoUITableView::create({getWidth(), mListHeight}, {getWidth(), songCellHeight}),
                   {.at = {0, tableBottom}, .anchor = Anchor::BottomLeft, .depth = 1});
    // Both callbacks index mRows directly, so mRows and the table's cellCount have to be changed
    // together, before a reload.
    mTable->setTabelViewNonFixCellSizeCallback([this](int index) {
        return Size{getWidth(), cellHeight(*mRows[index])};
    });
    mTable->setCellProcessCallback([this] {
        SongRecordModel& record = *mRows[mTable->getCurrentIndex()];
        addOrUpdateItem(*mTable, record, rowSize(record));
    });
    // For any other tab, the home scene selects it and so has the list filled.
    if (mShownType == 1) upDateItenLiset(1);
}

void LevelLayer::changeList(int listType)
{
    // The first change does not save: the table has not yet been scrolled by the player, and its
    // starting offset would overwrite the one remembered from before. Later changes save first,
    // while mShownType still names the tab being left.
    if (!std::exchange(mFirstChange, false)) saveOffset();
    upDateItenLiset(listType);
}

// An unknown list type returns before anything is changed. The offset is restored after the reload
// because clamping and offsetOf depend on the size of the new content.
void LevelLayer::upDateItenLiset(int listType)
{
    const std::optional<HomeTab> tab = tabOf(listType);
    if (!tab) return;
    if (listType != 2) hideEvent();
    gameData().setHomeListViewType(listType);
    mShownType = listType;
    mRows = songsOfTab(*tab);
    numberRows();
    mTable->getTableView()->setContentSize({getWidth(), mListHeight});
    mTable->cellCount = static_cast<int>(mRows.size());
    mTable->reloadData();
    restoreOffset(*tab);
    slideIn();
}

void LevelLayer::numberRows()
{
    int serial = 0;
    float position = 0;
    // The stored position is the distance from the top of the list to the row's lower edge: rows
    // 600 and 150 high get 600 and 750.
    for (SongRecordModel* record : mRows) {
        position += cellHeight(*record); // the height the table gives the row, so that scrolling to it shows it
        record->setSerialNumber(++serial);
        record->setCurItemPosY(position);
    }
}

void LevelLayer::saveOffset() const
{
    if (const std::optional<HomeTab> tab = tabOf(mShownType))
        (gameData().*offsetMemory(*tab).set)(mTable->getTableView()->getContentOffset().y);
}

void LevelLayer::restoreOffset(HomeTab tab)
{
    const float saved = (gameData().*offsetMemory(tab).get)();
    // A value of noListOffset or more means that nothing was saved for this tab, and the table
    // stays where the reload left it. Otherwise a song waiting to be shown takes precedence over
    // the saved offset, and the result is clamped because the list may have become shorter.
    if (saved >= GameData::noListOffset) return;
    TableView& view = *mTable->getTableView();
    view.setContentOffset(view.clampOffset({0, getListMovePostY().value_or(saved)}));
}

std::optional<float> LevelLayer::getListMovePostY() const
{
    const SongRecordModel* song = SongRecordManager::getInstance()->getRecord(gameData().getNeedMoveToSongId());
    if (!song) return std::nullopt;
    // Cleared as soon as it is read, so the list jumps to the song once and later tab changes use
    // the saved offset again.
    gameData().setNeedMoveToSongId(GameData::noSong);
    return offsetOf(*song);
}

std::optional<float> LevelLayer::offsetOf(const SongRecordModel& record) const
{
    const int height = static_cast<int>(mListHeight);
    // Varies where the song lands: in a list 1000 high the lift is drawn between 200 and 800, away
    // from both edges.
    const auto lift = static_cast<float>(randomInt(height / 5, 4 * height / 5));
    return offsetShowing(record.getCurItemPosY(), lift, mListHeight, mTable->getTableView()->getContainerSize().height);
}

void LevelLayer::slideIn()
{
    constexpr float overshoot = 100;
    // An earlier slide is stopped first, since its remaining moves would add to the new ones and
    // leave the table off its place. On a layer 750 wide the table goes from x 750 to -100 and
    // then back to 0.
    mTable->stopAllActions();
    mTable->setPositionX(getWidth());
    mTable->runAction(act::sequence(
        {act::delay(0.05f), act::moveBy(0.15f, {-overshoot - getWidth(), 0}), act::moveBy(0.05f, {overshoot, 0})}));
}

void LevelLayer::gotoDot()
{
    if (const SongRecordModel* banner = bannerWithClaimableGift())
        mTable->getTableView()->setContentOffset({0, offsetOf(*banner).value_or(1)});
}

} // namespace kestrune
