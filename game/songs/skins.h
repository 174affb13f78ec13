#pragma once

#include "engine/core/object.h"
#include "engine/core/property.h"

namespace kestrune {

/// The columns of the scene list that a skin's record takes over as they are.
class SceneListing {
public:
    KESTRUNE_PROPERTY(int, Index);
    KESTRUNE_PROPERTY(int, ID);
    KESTRUNE_PROPERTY(std::string, Name);
    KESTRUNE_PROPERTY(int, UseMoney);  ///< the price
    KESTRUNE_PROPERTY(int, ImgId);     ///< the number of its preview pictures
    KESTRUNE_PROPERTY(int, SkinId, 1); ///< its resource set
    KESTRUNE_PROPERTY(int, Try);       ///< 1 while the player is trying the locked skin
};

/// One skin of the play scene.
class SceneModel : public Object, public SceneListing {
public:
    KESTRUNE_PROPERTY(int, IsUnLock); ///< the kind of lock; 0 is free
};

/// The player's record of one skin.
class SceneRecordModel : public Object, public SceneListing {
public:
    explicit SceneRecordModel(const SceneModel& scene);
    /// Takes a saved text. Its third field, the trial flag, is not read back: a trial ends with the run.
    void applyText(const std::string& text);

    KESTRUNE_PROPERTY(int, IsUnLockType); ///< how it is unlocked; 0 when it need not be
    KESTRUNE_PROPERTY(bool, IsUnLock);
};

/// The effects of a resource set: files, and names within them. Set 1 is the normal mode's, set 2 the switched
/// mode's; "K" is a single tile and "L" a long one. An empty text or "0" means none.
class SkinUrlModel : public Object {
public:
    KESTRUNE_PROPERTY(int, Index);
    KESTRUNE_PROPERTY(int, ID);
    KESTRUNE_PROPERTY(std::string, BgPlist1);
    KESTRUNE_PROPERTY(std::string, BgPlist2);
    KESTRUNE_PROPERTY(std::string, KBlockExportUrl1);
    KESTRUNE_PROPERTY(std::string, KBlockExportName1);
    KESTRUNE_PROPERTY(std::string, LBlockExportUrl1);
    KESTRUNE_PROPERTY(std::string, LBlockExportName1);
    KESTRUNE_PROPERTY(std::string, LBlockPlistUrl1);
    KESTRUNE_PROPERTY(std::string, KBlockExportUrl2);
    KESTRUNE_PROPERTY(std::string, KBlockExportName2);
    KESTRUNE_PROPERTY(std::string, LBlockExportUrl2);
    KESTRUNE_PROPERTY(std::string, LBlockExportName2);
    KESTRUNE_PROPERTY(std::string, LBlockPlistUrl2);
    KESTRUNE_PROPERTY(std::string, LBlockBarPlist1);
    KESTRUNE_PROPERTY(std::string, LBlockBarPlist2);
    KESTRUNE_PROPERTY(std::string, LBlockBarTopPlist1);
    KESTRUNE_PROPERTY(std::string, LBlockBarTopPlName1);
    KESTRUNE_PROPERTY(std::string, LBlockBarTopPlist2);
    KESTRUNE_PROPERTY(std::string, LBlockBarTopPlName2);
    KESTRUNE_PROPERTY(std::string, PerfectName);
    KESTRUNE_PROPERTY(std::string, GreatName);
    KESTRUNE_PROPERTY(std::string, CoolName);
    KESTRUNE_PROPERTY(std::string, MissName);
    KESTRUNE_PROPERTY(std::string, FountName);
};

/// The scene list.
class SkinManger : public Object {
public:
    static SkinManger* getInstance();

    const std::vector<Ref<SceneModel>>& getSceneList() const { return mScenes; }
    int getSceneCount() const { return static_cast<int>(mScenes.size()); }

private:
    SkinManger();

    std::vector<Ref<SceneModel>> mScenes;
};

/// The resource sets.
class SkinUrlManger : public Object {
public:
    static SkinUrlManger* getInstance();

    SkinUrlModel* getSkinByID(int id) const;
    int getSkinUrlCount() const { return static_cast<int>(mSets.size()); }

private:
    SkinUrlManger();

    std::vector<Ref<SkinUrlModel>> mSets;
};

/// The player's records of all skins.
class SkinRecordManager : public Object {
public:
    static SkinRecordManager* getInstance();

    /// In the order of the scene list.
    const std::vector<Ref<SceneRecordModel>>& getRecords() const { return mRecords; }
    int getRecordCount() const { return static_cast<int>(mRecords.size()); }
    SceneRecordModel* getRecord(int id) const;

    void saveRecord(SceneRecordModel* record);
    /// These answer false for an id without a record.
    bool saveUnlock(int id, bool unlocked);
    bool saveIsUnlockType(int id, int type);
    bool unlockForGood(int id) { return saveUnlock(id, true) && saveIsUnlockType(id, 0); }

private:
    void buildRecords();

    std::vector<Ref<SceneRecordModel>> mRecords;
};

} // namespace kestrune
