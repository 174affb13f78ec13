/*
 * Checks the settings' plain rules, without a driver or a scene: which rows are listed and where,
 * how a picture and its label are centred, which profile pictures, frames and banners may be worn,
 * and how countries are sorted. Each function is given its whole input and returns a value, so the
 * tests share no state and can run in any order.
 */
#include "game/settings/centred_pair.h"
#include "game/settings/country_list.h"
#include "game/settings/profile_choices.h"
#include "game/settings/setting_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SettingRows, TwoStoresLoseTheAccountAndTheRatingAndVipGainsUnsubscribing)
{
    using enum SettingRowKind;
    const std::vector<SettingRowKind> everyone{DataSync, Offset, Sound,   Vibrate, Language,   Rating,
                                               Social,   Terms,  Privacy, About,   Information};
    EXPECT_EQ(settingRows({.channel = "desktop"}), everyone);
    // Both channels drop DataSync and Rating, going from 11 rows to 9, and the remaining rows keep
    // their order.
    for (const char* channel : {"Xiaomi", "Vivo"})
        EXPECT_EQ(settingRows({.channel = channel}),
                  (std::vector{Offset, Sound, Vibrate, Language, Social, Terms, Privacy, About, Information}))
            << channel;
    // PrivacyOptions comes right after Privacy and Unsubscribe goes last, which makes 13 rows, the
    // longest list here.
    EXPECT_EQ(settingRows({.channel = "GP", .vip = true, .privacyOptions = true}),
              (std::vector{DataSync, Offset, Sound, Vibrate, Language, Rating, Social, Terms, Privacy, PrivacyOptions,
                           About, Information, Unsubscribe}));
    EXPECT_EQ(settingRows({.channel = "xiaomi"}), everyone) << "the channel is compared exactly";
}

TEST(SettingRows, RowsStackFromTheBottomRow)
{
    // Index 0 is the lowest row, at 230, and each step up adds 112. Index 12 is the top of a
    // 13-row list, at 1574.
    EXPECT_EQ(settingRowY(0), 230);
    EXPECT_EQ(settingRowY(1), 342);
    EXPECT_EQ(settingRowY(12), 230 + 12 * 112);
}

TEST(CentredPair, APairSitsInTheMiddleOrStartsAtTheLeftEdge)
{
    // A 554-wide bar with a 52-wide picture leaves 484 points of room: a 200-wide title leaves 284 - 18 to share.
    const CentredPair fits = centredPair({554, 100}, 52, 200);
    EXPECT_EQ(fits.pictureCentre, (Vec2{26 + 133, 50}));
    EXPECT_EQ(fits.labelLeft, (Vec2{52 + 18 + 133, 50}));
    // The label counts as 484 wide, so nothing is left to share once the 18 of the gap is taken
    // off. The shift stops at 0 instead of going negative: the picture is centred at 26 and the
    // label starts at 52 + 18 = 70.
    const CentredPair wide = centredPair({554, 100}, 52, 900);
    EXPECT_EQ(wide.pictureCentre, (Vec2{26, 50})) << "a label counts no wider than its room";
    EXPECT_EQ(wide.labelLeft, (Vec2{70, 50}));
}

// Makes wearables with consecutive ids, so models(90, 9) runs from 90 to 98. They are unlocked
// unless a lock is given.
std::vector<Wearable> models(int first, int count, int lock = 0, int vipUse = 0)
{
    std::vector<Wearable> list;
    for (int id = first; id < first + count; ++id)
        list.push_back({id, lock, vipUse});
    return list;
}

TEST(ProfileChoices, PicturesComeFourToARowAfterTheSongIcons)
{
    // Nine pictures fill two rows of four and leave one over. The last row is not padded, and no
    // pictures give no rows at all.
    EXPECT_THAT(pictureRows({}, models(90, 9), false),
                ElementsAre(ElementsAre(90, 91, 92, 93), ElementsAre(94, 95, 96, 97), ElementsAre(98)));
    EXPECT_THAT(pictureRows({}, {}, false), IsEmpty());

    const std::vector<IconSong> songs{
        {.unlocked = true, .listed = true, .iconType = 3},
        {.unlocked = true, .listed = true, .iconType = 3},   // any other icon may come twice
        {.unlocked = true, .listed = true, .iconType = 256}, // these are shared by many songs
        {.unlocked = true, .listed = true, .iconType = 256},
        {.unlocked = true, .listed = true, .itemType = 3, .iconType = 7}, // not a song row
        {.unlocked = false, .listed = true, .iconType = 8},               // locked
        {.unlocked = false, .listed = false, .iconType = 9},              // hidden
    };
    // Songs and models are joined before being cut into rows, so model 90 takes the fourth place
    // beside the icons 3, 3 and the single 256.
    EXPECT_THAT(pictureRows(songs, models(90, 1), false), ElementsAre(ElementsAre(3, 3, 256, 90)));
    // VIP adds the icon of the locked but listed song, 8, which takes the fourth place and pushes
    // 90 into a new row. The hidden song's 9 stays out even so.
    EXPECT_THAT(pictureRows(songs, models(90, 1), true), ElementsAre(ElementsAre(3, 3, 256, 8), ElementsAre(90)));
}

TEST(ProfileChoices, VipWearsLockedModelsButThoseThatMustBeEarned)
{
    std::vector<Wearable> frames = models(0, 2);
    // The fields are id, lock and vipUse. Both frames are locked, but vipUse 1 keeps 4 from VIP
    // players as well, while 0 lets them wear 7.
    frames.push_back({4, 1, 1}); // a prize of the events
    frames.push_back({7, 1, 0});
    EXPECT_THAT(headBgRows(frames, false), ElementsAre(ElementsAre(0, 1)));
    EXPECT_THAT(headBgRows(frames, true), ElementsAre(ElementsAre(0, 1, 7)));
    // Banners follow the same rule as frames but stand one to a row.
    EXPECT_THAT(bannerRows(frames, true), ElementsAre(ElementsAre(0), ElementsAre(1), ElementsAre(7)));
}

TEST(ProfileChoices, ALockedSongsIconGoesBackToTheDefaultPicture)
{
    const std::vector<IconSong> songs{
        {.unlocked = false, .listed = false, .iconType = 5}, // hidden ones do not count
        {.unlocked = true, .listed = true, .itemType = 1, .iconType = 5},
        {.unlocked = false, .listed = true, .iconType = 5},
        {.unlocked = true, .listed = true, .iconType = 5},
        {.unlocked = true, .listed = true, .iconType = 6},
    };
    // The hidden song and the one with itemType 1 are passed over, so the locked third entry
    // decides, although the fourth has the same icon unlocked.
    EXPECT_FALSE(keepsSongIcon(songs, 5, false)) << "the first plain listed song decides";
    EXPECT_TRUE(keepsSongIcon(songs, 5, true));
    EXPECT_TRUE(keepsSongIcon(songs, 6, false));
    EXPECT_TRUE(keepsSongIcon(songs, 90, false)) << "no song shows it";
}

TEST(CountryList, NamesSortByteByByteUnderTheirFirstLetters)
{
    // Byte order puts capitals before small letters and bytes above ASCII last, so Brazil comes
    // before elsewhere and the Åland Islands end the list. Their header is the lone first byte of
    // the letter, not the whole letter.
    const CountryList list = countryList({{"BR", "Brazil"},
                                          {"AT", "Austria"},
                                          {"AU", "Australia"},
                                          {"zz", "elsewhere"},
                                          {"AX", "\xC3\x85land Islands"},
                                          {"XX", "Austria"}});
    EXPECT_THAT(list.lines, ElementsAre("A", "Australia", "Austria", "B", "Brazil", "e", "elsewhere", "\xC3",
                                        "\xC3\x85land Islands"));
    EXPECT_EQ(list.codes.at("Austria"), "AT") << "the first row of a name keeps its code";
    // Headers have entries in codes too, so a line of either kind can be looked up and then told
    // apart by its code.
    EXPECT_TRUE(CountryList::isHeader("A", list.codes.at("A")));
    EXPECT_FALSE(CountryList::isHeader("Brazil", list.codes.at("Brazil")));
}

TEST(CountryList, EmptyCellsRepeatTheRowAboveAndARowWithNoNameYetIsSkipped)
{
    // The code is carried down even from a row that gives no line: QQ passes to Nowhere, as FR
    // passes to Guadeloupe. The lines are sorted afterwards, so Nowhere ends up last.
    const CountryList list = countryList({{"QQ", ""}, {"", "Nowhere"}, {"FR", "France"}, {"", "Guadeloupe"}});
    EXPECT_THAT(list.lines, ElementsAre("F", "France", "G", "Guadeloupe", "N", "Nowhere"));
    EXPECT_EQ(list.codes.at("Nowhere"), "QQ") << "a nameless row still gives its code to the next";
    EXPECT_EQ(list.codes.at("Guadeloupe"), "FR");
    EXPECT_FALSE(list.codes.contains("")) << "no line without a name";
    EXPECT_THAT(countryList({}).lines, IsEmpty());
}

} // namespace
} // namespace kestrune
