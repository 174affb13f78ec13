#include "game/songs/down_load_layer.h"
#include "game/songs/http_down_loading_helper.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/songs/baked_server.h"
#include "tests/support/journey.h"
#include "tests/support/loopback_server.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using Fault = LoopbackServer::Fault;

class Download : public testing::Test {
protected:
    Download()
    {
        server.serve("/time.json", R"({"data":{"t":"1741780800000"}})");
        for (const int id : gameData().getHaveSongs(1))
            if (id <= 1303) ids.push_back(id);
    }

    void serve(int id, Fault fault = Fault::None)
    {
        const std::string path = "mp3/" + musicFileName(id);
        server.serve("/" + path, files::read(bakedServerFile(path)).value(), fault);
    }
    void fetch(int id)
    {
        downloader.setDownLoadProgressCallback([this](float percent) { progress.push_back(percent); });
        downloader.setDownLoadSuccessCallback([this, id](bool complete) { results.push_back(complete ? id : -id); });
        downloader.DownloadMusicToSandBox(musicFileName(id), false);
    }

    LoopbackServer server;
    Driver game{{.settings = {"content_url=" + server.url()}, .emptyScene = true}};
    HttpDownLoadingHelper& downloader = *HttpDownLoadingHelper::getInstance();
    std::vector<int> ids;
    std::vector<float> progress;
    std::vector<int> results; ///< the song's id, negative for a failure
};

TEST_F(Download, SurvivesOneFailureAndReplacesAnEmptyFile)
{
    const int id = ids.at(0);
    files::createDirectory(files::writablePath() + "mp3");
    files::write(files::writablePath() + "mp3/" + musicFileName(id), "");
    serve(id, Fault::Cut);
    fetch(id);
    game.until([&] { return server.received().size() >= 2; }, 1); // the cut transfer, then the probe
    serve(id);
    game.wait(1);
    EXPECT_THAT(results, ElementsAre(id));
    EXPECT_THAT(progress, testing::Contains(testing::AllOf(testing::Gt(0), testing::Lt(100))));
    EXPECT_FALSE(gameData().IsNeedDownLoad(id, false));
}

TEST_F(Download, TwoFailuresAreReportedOnceAndLeaveNoFile)
{
    serve(ids.at(0), Fault::Cut);
    fetch(ids[0]);
    game.wait(1);
    EXPECT_THAT(results, ElementsAre(-ids[0]));
    EXPECT_TRUE(gameData().IsNeedDownLoad(ids[0], false));
}

TEST_F(Download, AFileThatCannotBeStoredIsAFailure)
{
    files::createDirectory(files::writablePath() + "mp3/" + musicFileName(ids.at(0)) + "/in_the_way");
    serve(ids[0]);
    fetch(ids[0]);
    game.wait(1);
    EXPECT_THAT(results, ElementsAre(-ids[0]));
}

TEST_F(Download, AnEarlierRequestDoesNotReportToALaterOwner)
{
    serve(ids.at(0));
    fetch(ids[0]);
    fetch(ids.at(1));
    game.wait(1);
    EXPECT_THAT(results, ElementsAre(-ids[1]));
}

TEST_F(Download, TheOverlayOffersAWayOutOfAFailureAndStartsTheSongOtherwise)
{
    int failures = 0;
    gameData().setLocalMusicState(true); // a device song was played last
    downloadOrStart(ids.at(0), {.onDownloadFailed = [&] { ++failures; }});
    EXPECT_FALSE(gameData().getLocalMusicState()) << "a catalogue start that fails leaves no device song behind";
    game.wait(6);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(game.shows(getLocalString("code1")));
    EXPECT_TRUE(game.shows("Loading...0%")) << "an answer of the server that is no file is no progress";
    EXPECT_FALSE(game.shows(getLocalString("network_slow")));
    game.tap("loading/closeBtn.png");
    EXPECT_EQ(game.find("downLoad0"), nullptr);

    serve(ids[0]);
    gameData().setLocalMusicState(true);
    downloadOrStart(ids[0]);
    EXPECT_TRUE(game.untilGone("downLoad0"));
    EXPECT_EQ(SongManger::getInstance()->getCurSongId(), ids[0]);
    EXPECT_FALSE(gameData().getLocalMusicState()) << "the song plays its own chart and music";
}

} // namespace
} // namespace kestrune
