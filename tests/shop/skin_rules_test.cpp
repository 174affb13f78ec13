#include "game/shop/skin_rules.h"
#include "game/songs/skins.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

struct Skin {
    int unlockType;
    bool unlocked;
    int tries;
};

Ref<SceneRecordModel> record(Skin skin)
{
    Ref<SceneRecordModel> made = make<SceneRecordModel>(SceneModel{});
    made->setIsUnLockType(skin.unlockType);
    made->setIsUnLock(skin.unlocked);
    made->setTry(skin.tries);
    return made;
}

TEST(SkinRules, TheStartTileAsksForAVideoOnlyWhereTheSkinMustBeEarned)
{
    using enum StartMode;
    struct Case {
        Skin skin;
        bool vip;
        StartMode mode;
        bool locked;
    };
    const Case cases[] = {
        {{0, true, 0}, false, Start, false}, // free
        {{1, false, 0}, false, Video, true}, // a video unlocks it
        {{1, false, 0}, true, Start, false},
        {{2, false, 0}, false, Try, true}, // diamonds, coins and the rest are tried in play
        {{3, false, 0}, true, Start, false},
        {{5, false, 0}, false, Try, true},
        {{5, false, 1}, false, Start, false}, // being tried
        {{4, false, 0}, true, Try, false},    // an event skin: VIP players must try it, and keep it on leaving
        {{4, false, 0}, false, Try, true},
        {{7, false, 0}, true, Try, true}, // a pass-card skin stays locked even for VIP players
        {{7, false, 1}, true, Start, false},
    };
    for (const auto& [skin, vip, mode, locked] : cases) {
        const Ref<SceneRecordModel> made = record(skin);
        EXPECT_EQ(skin_rules::startMode(*made, vip), mode) << skin.unlockType << " vip " << vip;
        EXPECT_EQ(skin_rules::isLockedFor(*made, vip), locked) << skin.unlockType << " vip " << vip;
    }
}

TEST(SkinRules, PassCardSkinsAreListedOnceOwnedOrWhileThePassRuns)
{
    EXPECT_FALSE(skin_rules::isListed(*record({7, false, 0}), false));
    EXPECT_TRUE(skin_rules::isListed(*record({7, true, 0}), false));
    EXPECT_TRUE(skin_rules::isListed(*record({7, false, 0}), true));
    EXPECT_TRUE(skin_rules::isListed(*record({3, false, 0}), false));
    EXPECT_EQ(skin_rules::videoSource(1006), "game;game_skin;1006");
}

} // namespace
} // namespace kestrune
