/*
 * Checks how texts, languages and pictures cope with incomplete or damaged input, such as
 * placeholders without a value, cut-off XML or odd entries in a list of languages. The string
 * table and the language manager are single shared instances, so the tests that use them first
 * load their own strings or start a Driver with a language setting.
 */
#include "engine/io/files.h"
#include "game/ui/layout.h"
#include "game/ui/multi_language_manager.h"
#include "tests/support/journey.h"

namespace kestrune {
namespace {

TEST(Texts, PlaceholdersTakeOnlyTheValuesGiven)
{
    // The one value "3" goes to the first %d or %s, and %% turns into a single percent sign. A
    // second %d, the unknown %n and %x, and a lone % at the end stay as written.
    const std::pair<const char*, const char*> cases[] = {
        {"%d left", "3 left"}, {"%d%% of %d", "3% of %d"}, {"%n %s %x %", "%n 3 %x %"}, {"none", "none"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(fillPlaceholders(text, {"3"}), expected);
}

TEST(Texts, LongTextsAreCutBetweenCharacters)
{
    // The word has 7 characters but 11 bytes in UTF-8, so a limit of 7 leaves it whole only if
    // characters are counted. The last case is over its limit of 6, keeps 3 characters and ends in
    // "~" instead of the dots.
    EXPECT_EQ(getFiniteLengthString("ölçüsüz", 7), "ölçüsüz");
    EXPECT_EQ(getFiniteLengthString("ölçüsüz", 4), "ölçü...");
    EXPECT_EQ(getFiniteLengthString("ölçüsüz", 6, 3, "~"), "ölç~");
}

TEST(Texts, AStringFileIsMergedAndItsBrokenItemsSkipped)
{
    const TempFolder folder;
    const auto load = [&](const char* xml) {
        CStrinCfg& table = CStrinCfg::getInstance();
        files::write(folder.path() + "/strings.xml", xml);
        CStrinCfg::setStringFile(folder.path() + "/strings.xml");
        table.loadString();
    };
    load(R"(<string><item key="a" value="old"/><item key="b" value="R &amp; B"/></string>)");
    // The b without a value must not wipe the earlier text, the item without a key is passed over,
    // and the new a replaces the old one.
    load(R"(<string><item key="b"/><item value="x"/><item key="a" value="new"/></string>)");
    load("<string><item key=");
    EXPECT_EQ(getLocalString("a"), "new");
    EXPECT_EQ(getLocalString("b"), "R & B");
    EXPECT_EQ(getLocalString("c"), "c");
}

TEST(Languages, AnUnsupportedDeviceLanguageStaysCurrentWithEnglishFiles)
{
    const Driver game({.settings = {"language=nl"}, .emptyScene = true});
    EXPECT_EQ(MultiLanguageManager::getInstance()->getCurLanguageString(), "dutch");
    EXPECT_EQ(MultiLanguageManager::getInstance()->getFileWithLanguage(1), "data/song_list_base.csv");
    EXPECT_EQ(getLocalString("quit"), "Quit");
    EXPECT_FALSE(store().contains("game_lang"));
}

TEST(Languages, EntriesOfTheSupportListThatAreNotLanguagesAreSkipped)
{
    const Driver game({.settings = {"language=fr"}, .emptyScene = true});
    const TempFolder folder;
    const std::string path = folder.path() + "/languages.json";
    files::write(path, R"([{"type":"french","name":"Français"}, 7, {"type":3,"name":"?"}, {"name":"?"},
                          {"type":"dutch","name":"Nederlands"}])");
    MultiLanguageManager& languages = *MultiLanguageManager::getInstance();
    languages.init(path);
    std::vector<std::pair<int, std::string>> offered;
    for (const auto& offer : languages.getDisplayNameList())
        offered.emplace_back(offer.type, offer.name);
    EXPECT_EQ(offered, (std::vector<std::pair<int, std::string>>{{2, "Français"}, {0, "Nederlands"}}));
    EXPECT_EQ(languages.getCurLanguageType(), 2);
    EXPECT_EQ(languages.getFileWithLanguage(1), "data/song_list_french.csv");
}

TEST(Pictures, OnlyFilesWithTheTrailerAreDescrambled)
{
    const std::pair<std::string, std::string> cases[] = {
        {"ABdataencrypto", "ab"}, {"dataencrypto", ""}, {"ABdataencryptO", "ABdataencryptO"}, {"short", "short"}};
    // Each case is copied because the bytes are decoded in place and length is shortened to leave
    // out the trailer.
    for (auto [bytes, expected] : cases) {
        std::uint64_t length = bytes.size();
        // The low byte of the key, 0x20, turns 'A' (0x41) into 'a' (0x61).
        kvo_DataDecodeFun("a.png", reinterpret_cast<unsigned char*>(bytes.data()), length, 0x1120);
        EXPECT_EQ(bytes.substr(0, length), expected);
    }
}

} // namespace
} // namespace kestrune
