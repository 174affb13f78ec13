#pragma once

#include "tools/bake/core/files.h"
#include "tools/bake/core/runner.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace kestrune::bake {

/// A content folder and an output folder of a test's own.
class ScratchBake : public testing::Test {
protected:
    ScratchBake()
    {
        std::string folder = testing::TempDir() + "kestrune-bake-XXXXXX";
        mRoot = mkdtemp(folder.data());
        mSettings = {
            .contentDir = mRoot + "/content", .outputDir = mRoot + "/out", .resourceKey = 0x1234, .threads = 2};
    }
    ~ScratchBake() override { std::filesystem::remove_all(mRoot); }

    void write(const std::string& source, const std::string& text)
    {
        ASSERT_TRUE(writeFile(mSettings.contentDir + '/' + source, text));
    }
    std::string baked(const std::string& output) const
    {
        return readFile(mSettings.outputDir + '/' + output).value_or("");
    }

    std::string mRoot;
    Settings mSettings;
};

/// Matches a bake whose only problem is at `place` ("file:line") and mentions `reason`.
inline auto failsAt(const std::string& place, const std::string& reason)
{
    using namespace testing;
    return ResultOf([](const BakeReport& report) { return report.problems.lines(); },
                    ElementsAre(AllOf(HasSubstr(place + ": error: "), HasSubstr(reason))));
}

} // namespace kestrune::bake
