/*
 * Checks the file layer with real files in temporary folders: lookup across the search paths, how
 * missing files and strings are logged and recorded, and decoding by extension. Search paths,
 * writable path and decoder are set through free functions, and no test here puts them back.
 */
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_folder.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

using testing::ElementsAre;

TEST(Files, SearchPathsAreTriedInOrderAndTheWritableFolderIsNotOne)
{
    const TempFolder first, second, writable;
    files::setSearchPaths({first.path(), second.path()});
    files::setWritablePath(writable.path());
    // `both` is in the two folders with different contents, so the read below shows which folder
    // won.
    files::write(first / "both", "first");
    files::write(second / "both", "second");
    files::write(second / "late", "");
    files::write(files::writablePath() + "saved", "saved");
    files::createDirectory(first / "deep/folder");

    EXPECT_EQ(files::read("both"), "first");
    EXPECT_EQ(files::read("late"), "");
    EXPECT_EQ(files::read(writable / "saved"), "saved");
    // `saved` lies only in the writable folder, `deep` is a folder, and an empty name names no
    // file.
    for (const char* noFile : {"saved", "deep", ""})
        EXPECT_FALSE(files::exists(noFile)) << noFile;
    EXPECT_TRUE(files::directoryExists("deep/folder"));
}

TEST(Files, WhatIsMissingIsLoggedOnceAndRecorded)
{
    int lines = 0;
    setLogSink([&](LogLevel, std::string_view) { ++lines; });
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(files::exists("only asked about"));
        EXPECT_FALSE(files::read("gone.png"));
        files::noteMissingString("title");
    }
    setLogSink({});

    // Two rounds make six calls but two lines; asking with `exists` logs and records nothing.
    EXPECT_EQ(lines, 2);
    EXPECT_THAT(files::missingFiles(), ElementsAre("gone.png"));
    EXPECT_THAT(files::missingStrings(), ElementsAre("title"));
}

TEST(Files, OnlyRegisteredExtensionsAreDecodedAndCut)
{
    files::setDecoder([](const std::string&, unsigned char* data, std::uint64_t& length, std::int32_t key) {
        data[0] = static_cast<unsigned char>(key);
        --length;
    });
    files::enableDecoding("png", 'x');
    files::enableDecoding("png", 'y');

    const TempFolder folder;
    // The later key 'y' has replaced 'x', and the decoder shortens the length from 3 to 2, so
    // "abc" reads as "yb". The match heeds case and looks at the last extension.
    const std::pair<const char*, const char*> cases[] = {{"a.png", "yb"}, {"a.PNG", "abc"}, {"a.png.txt", "abc"}};
    for (const auto& [name, expected] : cases) {
        files::write(folder / name, "abc");
        EXPECT_EQ(files::read(folder / name), expected) << name;
    }
}

} // namespace
} // namespace kestrune
