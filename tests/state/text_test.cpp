/*
 * These tests pin down the small text helpers by tables of input and expected result: the Base64
 * used for saved values, splitting, reading a number from the front of a text, and the CSV reader.
 * The stress is on odd input, such as missing line feeds, stray characters, numbers too large and
 * oversized tables.
 */
#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "game/state/base64.h"
#include "game/state/csv_helper.h"
#include "game/state/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace kestrune {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

TEST(Base64, EncodesAndDecodesAnyBytes)
{
    // The last case needs the s suffix, as a plain literal would end at its leading zero byte. Its
    // bits also produce both special characters, the slash and the plus.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"0", "MA=="}, {"-5", "LTU="}, {"foobar", "Zm9vYmFy"}, {"\0\xff\xfe\xfb"s, "AP/++w=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(orvuSaveData(bytes), text);
        EXPECT_EQ(orvuParseData(text), bytes);
    }
}

TEST(Base64, DecodingStopsAtTheFirstForeignCharacter)
{
    // Padding ends the text too, so whatever follows it is dropped. A single leftover character
    // carries only 6 bits and gives no byte, while three leftover ones give two bytes even without
    // padding.
    const std::pair<std::string, std::string> cases[] = {
        {"Zm9v\nYmFy", "foo"}, {"MA==MA==", "0"}, {"Zm9vY", "foo"}, {"Zm9vYmE", "fooba"}, {" Zm9v", ""}};
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(orvuParseData(text), bytes) << text;
}

TEST(Text, SplittingKeepsEmptyPiecesAndSurvivesAnEmptyDelimiter)
{
    // There is always one piece more than there are delimiters: three semicolons give four pieces,
    // the last one empty.
    EXPECT_THAT(split("a;;b;", ";"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ";"), ElementsAre(""));
    EXPECT_THAT(split("ab", ""), ElementsAre("ab"));
    // Each piece gets its own line feed, including the empty one after the final delimiter.
    EXPECT_EQ(splitToMultiLineText("a<>b<>", "<>"), "a\nb\n\n");
    EXPECT_EQ(splitToMultiLineText("ab", ""), "ab\n");
}

TEST(Text, ANumberIsItsLeadingDigits)
{
    // Numbers out of range stop at the limits. 4294967297 is 2^32 + 1 and would come out as 1 if
    // it merely wrapped.
    const std::pair<const char*, int> cases[] = {
        {" -12x", -12}, {"+7.9", 7}, {"x1", 0}, {"", 0}, {"4294967297", INT_MAX}, {"-99999999999999999999", INT_MIN}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(leadingInt(text), number) << text;
}

/// Each row in brackets, padded to the widest.
std::string tableOf(std::string_view text)
{
    GCCsvHelper table;
    table.resolve(text);
    std::string shown;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.maxColumns(); ++column)
            shown +=
                (column == 0 ? "[" : "|") + table.getData(row, column) + (column + 1 == table.maxColumns() ? "]" : "");
    return shown;
}

TEST(Csv, CutsRowsAndFields)
{
    // A last line without a line feed is dropped and empty lines are skipped, but a line holding
    // only a carriage return counts as a row. Spaces are kept, and quotes protect a comma.
    const std::pair<const char*, const char*> cases[] = {
        {"a,b\nc,d\n", "[a|b][c|d]"},
        {"a,b\nc,d", "[a|b]"},
        {"no line feed", ""},
        {"\n\na\n\n\nb\n", "[a][b]"},
        {"a,b\r\n\r\nc\r\n", "[a|b][|][c|]"},
        {"a,, b ,\n,\n", "[a|| b |][|||]"},
        {"\"a,b\",c\nd,\"e,f\"\n", "[a,b|c][d|e,f]"},
        {"\"a\",\n", "[a|]"},
        {"a,\"open\n", "[a|ope]"},
        {"a,\"\n", "[a|]"},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(tableOf(text), rows) << text;
}

TEST(Csv, CellsOutsideTheTableAndAfterAFailedOpenAreEmpty)
{
    GCCsvHelper table;
    table.resolve("a\n");
    for (const auto& [row, column] : {std::pair{-1, 0}, {0, -1}, {1, 0}, {0, 1}})
        EXPECT_EQ(table.getData(row, column), "");
    // The failed open also clears the row read before it, so no old cells remain.
    EXPECT_FALSE(table.openAndResolveFile("data/absent.csv"));
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.maxColumns(), 0);
}

TEST(Csv, WhatNoRealTableHoldsIsRefused)
{
    // The long title and the row of commas each cost their whole row, while a field of 300
    // characters is only cut to 256.
    const std::string title(100'000, 'T'), field(300, 'f'), commas(50'000, ',');
    EXPECT_EQ(tableOf("id,title\n1," + title + "\n2," + field + "\n" + commas + "\n3,ok\n"),
              "[id|title][2|" + field.substr(0, 256) + "][3|ok]");

    const TempFolder folder;
    const std::string path = folder.path() + "/song_list.csv";
    std::string huge;
    // Rows of 15 characters are added until the text passes 1 MiB, which takes 69,906 of them.
    // Half a MiB still holds 34,952 whole rows, hence the bound of 30,000 below.
    while (huge.size() <= 1 << 20)
        huge += "1,Title,Artist\n";
    files::write(path, huge);
    GCCsvHelper table;
    EXPECT_FALSE(table.openAndResolveFile(path));
    EXPECT_EQ(table.rowCount(), 0);
    // The size limit holds for text passed in directly as well as for a file.
    table.resolve(huge);
    EXPECT_EQ(table.rowCount(), 0);
    files::write(path, huge.substr(0, 1 << 19));
    EXPECT_TRUE(table.openAndResolveFile(path));
    EXPECT_GT(table.rowCount(), 30'000);
}

} // namespace
} // namespace kestrune
