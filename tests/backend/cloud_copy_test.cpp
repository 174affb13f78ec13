/*
 * Feeds hand-written copies of a player's saved data to parseGameDataJSONString() and checks what
 * reaches the game data, the store, the login delegate and the song records. merge() wraps
 * fragments in a whole document, while the observers set up by the fixture gather the posted
 * notices in `posts`. Other tests pass text that is broken or absent and look for no effect, or
 * numbers beyond the range of int. The last test goes the other way: it builds the document and
 * looks for the account id in the log.
 */
#include "engine/core/log.h"
#include "engine/core/notifications.h"
#include "engine/io/store.h"
#include "game/backend/game_data_json.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/platform/login_delegate.h"
#include "game/songs/song_record_manager.h"
#include "game/state/base64.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "tests/support/journey.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CloudCopy : public testing::Test {
protected:
    CloudCopy()
    {
        // The handler copies the pointer `name`, because the loop variable is gone by the time a
        // notice arrives.
        for (const char* name : {notice::goldUp, notice::diamondUp, notice::downloadGameData})
            observers.on(name, [this, name] { posts.push_back(name); });
        // Recorded as key=value, so that a test can tell which item was announced and with what
        // value.
        observers.on<CCStringItemRef>(notice::updateOtherData,
                                      [this](CCStringItemRef& item) { posts.push_back(item.key + "=" + item.value); });
    }

    // Both arguments are the inside of a JSON object, without its braces. A `root` that is not
    // empty must end with its own comma. Doubled braces in the format print one, so root "a":1,
    // and properties "b":2 give {"a":1,"properties":{"b":2}}.
    static void merge(const std::string& properties, const std::string& root = "")
    {
        RuskavenClientLibrary::parseGameDataJSONString(fmt::format(R"({{{}"properties":{{{}}}}})", root, properties));
    }

    // Declared before the observers, so it is constructed before them and destroyed after them.
    Driver game{{.emptyScene = true}};
    Subscriptions observers;
    std::vector<std::string> posts;
};

TEST_F(CloudCopy, EachPropertyFollowsItsRule)
{
    GameData& data = gameData();
    data.setNoteRank(5000, false);
    data.setNoteNumberWeek(300);
    data.updateGlodNum(10, false);
    // Merges a lifetime count, then reads back what the game holds, so the calls below depend on
    // their order: 4000 leaves the 5000 alone and 6000 replaces it.
    const auto rank = [&](const char* cloud) {
        merge(fmt::format(R"("key_note_num":"{}")", cloud));
        return data.getNoteRank();
    };
    EXPECT_EQ(rank("4000"), 5000) << "the lifetime notes only rise";
    EXPECT_EQ(rank("6000"), 6000);

    // Pairs a fragment with a reader of the value it touches. Rows build on what earlier rows
    // left: gold is -25 when "!!" arrives, so the expected 0 shows that unreadable gold
    // overwrites, and the login reward goes true, false, true so that each step is a change. The
    // week's 120 replaces a higher 300, unlike the lifetime count, and "7x" is read up to its last
    // digit.
    const std::pair<std::string, std::function<std::string()>> cases[] = {
        {R"("key_note_num_week":"120")", [&] { return std::to_string(data.getNoteNumberWeek()); }},
        {R"("key_note_num_month":"7x")", [&] { return std::to_string(data.getNoteNumberMonth()); }},
        {R"("key_gold_num":")" + orvuSaveData("-25") + '"', [&] { return std::to_string(data.getGlodNum()); }},
        {R"("key_gold_num":"!!")", [&] { return std::to_string(data.getGlodNum()); }},
        {R"("key_gold_Diamond":")" + orvuSaveData("33") + '"', [&] { return std::to_string(data.getDiamondNum()); }},
        {R"("key_sdk_login_got_reward":true)",
         [] { return fmt::format("{}", LoginDelegate::getInstance()->isGotLoginReward()); }},
        {R"("key_sdk_login_got_reward":"yes")",
         [] { return fmt::format("{}", LoginDelegate::getInstance()->isGotLoginReward()); }},
        {R"("key_sdk_login_got_reward":"true")",
         [] { return fmt::format("{}", LoginDelegate::getInstance()->isGotLoginReward()); }},
        {R"("key_event_goods_9":"35")", [] { return store().getString("key_event_goods_9"); }},
        {R"("key_other":12)", [] { return store().getString("key_other"); }},
    };
    // Matched to the cases by position. The loop runs over the cases, so a new row there needs its
    // result here at the same place.
    const char* expected[] = {"120", "7", "-25", "0", "33", "true", "false", "true", "35", ""};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        merge(cases[i].first);
        EXPECT_EQ(cases[i].second(), expected[i]) << cases[i].first;
    }
    // The event goods are stored and announced; key_other, whose value is a bare number, is
    // neither.
    EXPECT_THAT(posts, testing::Contains("key_event_goods_9=35"));
    EXPECT_THAT(posts, testing::Not(testing::Contains(testing::StartsWith("key_other"))));
}

TEST_F(CloudCopy, ASongRecordTakesTheCopysFieldsButKeepsItsTries)
{
    SongRecordModel& record = *SongRecordManager::getInstance()->getRecord(1003);
    record.setTryCount(4);
    // The last of the nine fields is the try count: the copy says 9, but the record's own 4 comes
    // back out.
    merge(R"("song_record_1003":"900;0;0;1;3;0;2;1,0,0,0,0;9")");
    EXPECT_EQ(record.toText(), "900;0;0;1;3;0;2;1,0,0,0,0;4");
    // A copy with four fields changes no field beyond them, so the star count is still the 3 that
    // the longer copy brought.
    merge(R"("song_record_1003":"950;2;1;0")");
    EXPECT_EQ(
        std::tuple(record.getBestScore(), record.getIsUnLock(), record.getIsCollection(), record.getCurStarCount()),
        std::tuple(950, false, false, 3));
    // The store holds the short text as it came, not the nine fields that the record would write.
    EXPECT_EQ(store().getString("song_record_1003"), "950;2;1;0");
}

TEST_F(CloudCopy, TheProfileAtTheRootAppliesAsFarAsItGoes)
{
    GameData& data = gameData();
    data.setHeadBgID(5);
    data.setCountryID("DE");
    // The avatar text ends after two parts, 7 for the profile and 2 for the banner, so the head
    // background and the country keep the values set above.
    merge("", R"("userName":"Zoë","avatarData":"7_2",)");
    EXPECT_EQ(std::tuple(data.getUserName(), data.getProfileID(), data.getBannerID(), data.getHeadBgID(),
                         data.getCountryID()),
              std::tuple(std::string("Zoë"), 7, 2, 5, std::string("DE")));
}

TEST_F(CloudCopy, ANameLongerThanAnyPlayerTypesIsCut)
{
    merge("", R"("userName":")" + std::string(100'000, 'Z') + R"(",)");
    // The cut name has 64 characters, the last of them an ellipsis.
    EXPECT_EQ(gameData().getUserName(), std::string(63, 'Z') + "\u2026");
}

TEST_F(CloudCopy, AShortProfileLeavesTheDevicesCountryUnsaved)
{
    GameData& data = gameData();
    data.setProfileID(7);
    data.setBannerID(2);
    // The device already holds the 7 and the 2 that the copy brings, and the mark is cleared after
    // the setters, so a mark found at the end can only come from the merge.
    data.setHasDataChanged(false);
    merge("", R"("avatarData":"7_2",)");
    EXPECT_FALSE(store().contains("mCountryID"));
    EXPECT_EQ(data.getCountryID(), data.getCurCountryID());
    EXPECT_FALSE(data.getHasDataChanged());
}

TEST_F(CloudCopy, ACopyThatCannotBeReadChangesNothing)
{
    GameData& data = gameData();
    data.updateGlodNum(40, false);
    data.setUserName("Kept");
    const std::string coins = orvuSaveData("999");
    // The first three texts carry a name as well, so the name kept below shows that nothing at the
    // root is applied before the properties are known to be a readable object. Here they are cut
    // off, an array or absent.
    const std::string broken[] = {
        R"({"userName":"X","properties":{"key_gold_num":")" + coins + R"(")", // cut short
        R"({"userName":"X","properties":[{"key_gold_num":")" + coins + R"("}]})",
        R"({"userName":"X"})",
        R"([{"properties":{}}])",
        "not json",
        "",
    };
    for (const std::string& text : broken)
        RuskavenClientLibrary::parseGameDataJSONString(text);
    // No text at all has to be as harmless as an unreadable one.
    RuskavenClientLibrary::parseGameDataJSONString(std::nullopt);
    EXPECT_EQ(data.getGlodNum(), 40);
    EXPECT_EQ(data.getUserName(), "Kept");
    EXPECT_THAT(posts, IsEmpty());
}

TEST_F(CloudCopy, HugeNumbersSaturate)
{
    // Both lie outside a 32-bit int and end at its nearest limit, 2147483647 or -2147483648,
    // instead of wrapping round. The week takes the negative number because it has no rule that it
    // may only rise.
    merge(R"("key_note_num":"99999999999","key_note_num_week":"-99999999999")");
    EXPECT_EQ(gameData().getNoteRank(), std::numeric_limits<int>::max());
    EXPECT_EQ(gameData().getNoteNumberWeek(), std::numeric_limits<int>::min());
}

TEST_F(CloudCopy, TheDocumentMasksTheAccountInTheLog)
{
    LoginDelegate& login = *LoginDelegate::getInstance();
    login.setLoginType(BFLoginType::Google);
    // The quote inside the id makes the document prove that it escapes text.
    login.setLoginUid("abc\"1");
    const std::string document = gameDataDocument();
    EXPECT_THAT(document,
                testing::StartsWith(R"({"accounts":[{"provider":"gp","providerUserId":"abc\"1"}],"player":)"));
    EXPECT_EQ(maskAccountIds(document).find("abc"), std::string::npos);
    std::string logged;
    setLogSink([&](LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
    RuskavenClientLibrary::generateGameDataJSONString();
    login.checkLogined();
    // Replaces the capturing sink before `logged`, which it holds by reference, goes out of scope.
    setLogSink({});
    // Shows that the document was logged at all; with an empty log the check for the id below
    // would pass without meaning anything.
    EXPECT_THAT(logged, testing::HasSubstr("providerUserId"));
    EXPECT_EQ(logged.find("abc"), std::string::npos);
}

} // namespace
} // namespace kestrune
