#include "engine/audio/sound_reader.h"
#include "game/songs/down_load_layer.h"
#include "game/songs/http_down_loading_helper.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/songs/baked_server.h"
#include "tests/support/journey.h"
#include "tests/support/loopback_server.h"

#include <random>

namespace kestrune {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Fault = LoopbackServer::Fault;

constexpr int lastBuiltIn = 1303; ///< songs up to this id have their icon and chart among the app's files

/// A baked song without its first frame, the one that states its length; what is left is whole, and plays.
std::string withoutLengthFrame(std::string mp3)
{
    constexpr int kilobitsPerSecond[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr int samplesPerSecond[4] = {44100, 48000, 32000, 0};
    const auto bits = static_cast<unsigned char>(mp3[2]); // of an MPEG-1 layer III frame, as the baker writes
    EXPECT_EQ(mp3.substr(36, 4), "Xing");
    const int rate = samplesPerSecond[(bits >> 2) & 3];
    const int bytes = rate == 0 ? 0 : 144'000 * kilobitsPerSecond[bits >> 4] / rate + ((bits >> 1) & 1);
    return mp3.erase(0, bytes);
}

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
    EXPECT_THAT(progress, Contains(testing::AllOf(testing::Gt(0), testing::Lt(100))));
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

TEST_F(Download, AnAnswerThatIsNoSoundIsAFailureAndALaterTryCanSucceed)
{
    std::mt19937 draw(7);
    std::string noise(40000, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(draw() % 255); // never the 0xFF that starts an MP3 frame
    const std::string portal = "<!DOCTYPE html><html><body><form>Sign in to the hotel network</form></body></html>";
    // Its first frames tell the length of the whole song, so it opens as sound; only decoding it finds the noise.
    const std::string begun =
        files::read(bakedServerFile("mp3/" + musicFileName(ids.at(0)))).value().substr(0, 4096) + noise;
    files::write(files::writablePath() + "begun.mp3", begun);
    ASSERT_TRUE(SoundReader::open(files::writablePath() + "begun.mp3"));
    for (const std::string& body : {portal, noise, begun}) {
        const int id = ids.at(results.size());
        const std::string kept = files::writablePath() + "mp3/" + musicFileName(id);
        const std::size_t asked = server.received().size();
        server.serve("/mp3/" + musicFileName(id), body);
        fetch(id);
        game.until([&] { return server.received().size() >= asked + 2; }, 1); // the answer, then the probe
        serve(id);
        game.wait(1);
        EXPECT_EQ(results.back(), id) << body.substr(0, 15);
        EXPECT_TRUE(SoundReader::open(kept)) << "the retry replaced what was no sound";

        server.serve("/mp3/" + musicFileName(ids.at(results.size())), body); // and once more after the probe
        fetch(ids[results.size()]);
        game.wait(1);
        EXPECT_LT(results.back(), 0);
        EXPECT_TRUE(gameData().IsNeedDownLoad(-results.back(), false)) << "nothing was kept";
    }
}

TEST_F(Download, AChartOrIconThatCannotBeReadIsNotKept)
{
    int id = lastBuiltIn + 1;
    while (!SongRecordManager::getInstance()->getRecord(id) && id < lastBuiltIn + 1000)
        ++id;
    SongRecordModel* record = SongRecordManager::getInstance()->getRecord(id);
    ASSERT_TRUE(record);
    record->setIconType(id * 10); // a picture that no app file has, which only the server gives
    const std::string icon = "songIcon/" + std::to_string(record->getIconType()) + ".jpg";
    const std::string chart = "song/" + std::to_string(id) + "_n.mc";
    ASSERT_FALSE(files::exists(icon));
    serve(id);
    // An icon that cannot be read stops the request before the chart; with a real icon, the chart's turn comes.
    for (const std::string& path : {icon, chart}) {
        SCOPED_TRACE(path);
        server.serve("/" + path, "<html>Sign in</html>");
        fetch(id);
        game.wait(2);
        EXPECT_THAT(server.received(), Contains(testing::Field(&LoopbackServer::Received::path, "/" + path)));
        EXPECT_FALSE(files::exists(files::writablePath() + path));
        EXPECT_TRUE(results.empty()) << "an icon or chart that fails ends the request unreported";
        server.serve("/" + icon, files::read("songIcon/1001.jpg").value()); // the default song's, a real picture
    }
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

TEST_F(Download, WholeMusicThatStatesNoLengthIsKept)
{
    // Without that frame the length is a guess from the file's size, far beyond the sound's real end.
    const int id = ids.at(0);
    const std::string path = "mp3/" + musicFileName(id);
    const std::string music = withoutLengthFrame(files::read(bakedServerFile(path)).value());
    ASSERT_LT(music.size() + 300, files::size(bakedServerFile(path)));
    server.serve("/" + path, music);
    fetch(id);
    game.until([&] { return !results.empty(); }, 6);
    EXPECT_THAT(results, ElementsAre(id));
    EXPECT_FALSE(gameData().IsNeedDownLoad(id, false));
}

TEST_F(Download, TheOverlayOffersAWayOutOfAFailureAndStartsTheSongOtherwise)
{
    // No answer at all; then half the song with no size told, as when the connection closes halfway, which begins as
    // music but would stop the song halfway every time.
    for (const bool halfway : {false, true}) {
        SCOPED_TRACE(halfway ? "halfway" : "no answer");
        const int id = ids.at(halfway);
        if (halfway) serve(id, Fault::Closes);
        int failures = 0;
        gameData().setLocalMusicState(true); // a device song was played last
        downloadOrStart(id, {.onDownloadFailed = [&] { ++failures; }});
        EXPECT_FALSE(gameData().getLocalMusicState()) << "a catalogue start that fails leaves no device song behind";
        game.wait(6);
        EXPECT_EQ(failures, 1);
        EXPECT_TRUE(game.shows(getLocalString("code1")));
        EXPECT_TRUE(game.shows("Loading...0%")) << "an answer of no file, or of no size, moves no bar";
        EXPECT_FALSE(game.shows(getLocalString("network_slow")));
        EXPECT_TRUE(gameData().IsNeedDownLoad(id, false)) << "nothing was kept";
        EXPECT_FALSE(files::exists(files::writablePath() + "mp3/temp_" + musicFileName(id))) << "nor a part of it";
        game.tap("loading/closeBtn.png");
        EXPECT_EQ(game.find("downLoad0"), nullptr);
    }

    const int id = ids[1];
    serve(id);
    gameData().setLocalMusicState(true);
    downloadOrStart(id);
    EXPECT_TRUE(game.untilGone("downLoad0"));
    EXPECT_EQ(SongManger::getInstance()->getCurSongId(), id);
    EXPECT_FALSE(gameData().getLocalMusicState()) << "the song plays its own chart and music";
    const std::shared_ptr<SoundReader> music = SoundReader::open(files::writablePath() + "mp3/" + musicFileName(id));
    EXPECT_TRUE(music && music->readsToItsEnd());
}

} // namespace
} // namespace kestrune
