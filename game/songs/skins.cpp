/*
 * Reads the scene list and the resource sets from CSV tables into models, once each, and lays the
 * player's saved state over the scenes. SkinRecordManager makes its records from SkinManger's
 * list, then applies the text stored under each scene's id. Changes go through its save methods,
 * which alter the record in memory and write it back as one text. The tables themselves are not
 * written.
 */
#include "game/songs/skins.h"

#include "engine/core/log.h"
#include "engine/io/store.h"
#include "game/state/csv_helper.h"
#include "game/state/game_data.h"
#include "game/state/text.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr int maxRows = 500;
constexpr int christmasSkin = 6009;

/// One model for each row below the header, with the index and the id of its first two columns.
template <typename Model, typename Fill>
std::vector<Ref<Model>> readTable(const std::string& file, std::string_view tooMany, Fill fill)
{
    GCCsvHelper table;
    table.openAndResolveFile(file);
    // The warning does not stop the reading, the loop's bound does: with 502 rows, header
    // included, rows 1 to 500 are read. A table with only a header gives an empty list.
    if (table.rowCount() - 1 > maxRows) writeLog(LogLevel::Debug, tooMany);
    std::vector<Ref<Model>> models;
    for (int row = 1; row < std::min(table.rowCount(), maxRows + 1); ++row) {
        Model& model = *models.emplace_back(make<Model>());
        model.setIndex(table.getInt(row, 0));
        model.setID(table.getInt(row, 1));
        fill(model, table, row);
    }
    return models;
}

// Searches in table order, so the first of two equal ids wins; an unknown id gives null.
template <typename Model>
Model* findById(const std::vector<Ref<Model>>& models, int id)
{
    const auto found = std::ranges::find_if(models, [id](const auto& model) { return model->getID() == id; });
    return found == models.end() ? nullptr : found->get();
}

void fillScene(SceneModel& scene, const GCCsvHelper& table, int row)
{
    scene.setName(table.getData(row, 2));
    scene.setIsUnLock(table.getInt(row, 3));
    scene.setUseMoney(table.getInt(row, 4));
    scene.setImgId(table.getInt(row, 5));
    scene.setSkinId(table.getInt(row, 6, scene.getSkinId()));
}

void fillResourceSet(SkinUrlModel& set, const GCCsvHelper& table, int row)
{
    using M = SkinUrlModel;
    // The setters stand in column order, after the index and id that readTable has taken:
    // setBgPlist1 reads column 2, setPerfectName column 20, setFountName column 24. Inserting or
    // moving one shifts the columns of those after it.
    int column = 2;
    for (const auto setter : {&M::setBgPlist1,           &M::setBgPlist2,
                              &M::setKBlockExportUrl1,   &M::setKBlockExportName1,
                              &M::setLBlockExportUrl1,   &M::setLBlockExportName1,
                              &M::setLBlockPlistUrl1,    &M::setKBlockExportUrl2,
                              &M::setKBlockExportName2,  &M::setLBlockExportUrl2,
                              &M::setLBlockExportName2,  &M::setLBlockPlistUrl2,
                              &M::setLBlockBarPlist1,    &M::setLBlockBarPlist2,
                              &M::setLBlockBarTopPlist1, &M::setLBlockBarTopPlName1,
                              &M::setLBlockBarTopPlist2, &M::setLBlockBarTopPlName2,
                              &M::setPerfectName,        &M::setGreatName,
                              &M::setCoolName,           &M::setMissName,
                              &M::setFountName})
        (set.*setter)(table.getData(row, column++));
}

std::string recordKey(int id)
{
    return key::sceneRecordPrefix + std::to_string(id);
}

} // namespace

SceneRecordModel::SceneRecordModel(const SceneModel& scene) : SceneListing(scene)
{
    mIsUnLockType = scene.getIsUnLock();
    mIsUnLock = scene.getIsUnLock() == 0;
}

void SceneRecordModel::applyText(const std::string& text)
{
    // Without a saved text the record keeps the lock the constructor took from the scene list.
    if (text.empty()) return;
    const auto fields = split(text, ";");
    mIsUnLockType = leadingInt(fields[0]);
    // The saved flag is inverted, 0 meaning unlocked, to match saveRecord: "2;0;0" is type 2 and
    // unlocked. A text of one field changes the type alone.
    if (fields.size() > 1) mIsUnLock = leadingInt(fields[1]) == 0;
}

SkinManger::SkinManger()
    : mScenes(readTable<SceneModel>("data/scene_list.csv", "WARN: Scene too many, exceed MAX_SONG", fillScene))
{}

SkinManger* SkinManger::getInstance()
{
    static auto* instance = new SkinManger;
    return instance;
}

SkinUrlManger::SkinUrlManger()
    : mSets(
          readTable<SkinUrlModel>("data/skinUrl_list.csv", "WARN: Skin Url too many, exceed MAX_SONG", fillResourceSet))
{}

SkinUrlManger* SkinUrlManger::getInstance()
{
    static auto* instance = new SkinUrlManger;
    return instance;
}

SkinUrlModel* SkinUrlManger::getSkinByID(int id) const
{
    return findById(mSets, id);
}

SkinRecordManager* SkinRecordManager::getInstance()
{
    static SkinRecordManager* instance = nullptr;
    if (!instance) GameData::getInstance(); // its loading may come back here
    // Tested again because the loading above may have made the instance in a nested call, and a
    // second one would replace it. The pointer is set before buildRecords, so a call that comes
    // back during the building finds this object instead of making another.
    if (!instance) {
        instance = new SkinRecordManager;
        instance->buildRecords();
    }
    return instance;
}

void SkinRecordManager::buildRecords()
{
    constexpr int unlockedByEvent = 4;
    for (const auto& scene : SkinManger::getInstance()->getSceneList()) {
        auto* record = make<SceneRecordModel>(*scene);
        record->applyText(store().getString(recordKey(scene->getID())));
        // Tested after the saved text is applied, so a skin unlocked for good, whose saved type is
        // 0, keeps its record in every season.
        if (record->getID() == christmasSkin && record->getIsUnLockType() != 0) {
            // Ahead of the season the skin gets no record: getRecord answers null, the save
            // methods answer false, and there are fewer records than scenes.
            if (gameData().checkChristmasOpen() == SeasonAhead) continue;
            // Changes the record in memory only; the type reaches the store with the next
            // saveRecord.
            if (gameData().checkChristmasOpen() == SeasonOpen) record->setIsUnLockType(unlockedByEvent);
        }
        mRecords.emplace_back(record);
    }
}

SceneRecordModel* SkinRecordManager::getRecord(int id) const
{
    return findById(mRecords, id);
}

void SkinRecordManager::saveRecord(SceneRecordModel* record)
{
    if (!record) return;
    // Writes the text applyText reads. unlockForGood on a locked skin of type 2, not on trial,
    // stores "2;0;0" and then "0;0;0".
    const auto text = fmt::format("{};{:d};{}", record->getIsUnLockType(), !record->getIsUnLock(), record->getTry());
    gameData().setStringForKey(recordKey(record->getID()), text, true);
}

bool SkinRecordManager::saveUnlock(int id, bool unlocked)
{
    SceneRecordModel* record = getRecord(id);
    if (record) record->setIsUnLock(unlocked);
    // For an unknown id this passes null, which saveRecord ignores, so nothing is written.
    saveRecord(record);
    return record != nullptr;
}

bool SkinRecordManager::saveIsUnlockType(int id, int type)
{
    SceneRecordModel* record = getRecord(id);
    if (record) record->setIsUnLockType(type);
    saveRecord(record);
    return record != nullptr;
}

} // namespace kestrune
