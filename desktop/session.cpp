#include "desktop/session.h"

#include "desktop/host/desktop_host.h"
#include "desktop/host/sheet.h"
#include "desktop/host/toast.h"
#include "engine/audio/mixer.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/graphics/renderer.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "engine/net/network.h"
#include "game/app/entry.h"
#include "game/ui/strings.h"

#include <filesystem>
#include <malloc.h>
#include <utility>

namespace kestrune::desktop {

void setDesktopDefaults()
{
    settings::setDefault("content_url", fileUrl(KESTRUNE_BAKE_DIR "/server/"));
}

Session::Session()
{
    // The graphics driver allocates and frees buffers of megabytes: a frame kept apart, a picture. After freeing one,
    // the C library would raise its threshold for a mapping of their own to that size and serve the next ones from the
    // heap, whose holes between them stay resident: some 50 MB more after a few songs. A fixed threshold keeps each
    // in a mapping of its own, given back when it is freed.
    constexpr int ownMappingBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, ownMappingBytes);
    // Setting it stops the C library from moving its other threshold, for giving back the top of a heap, which then
    // stays at its default of 128 kB: a frame's work freed more than that at the top, which went back as the frame
    // ended and came back page by page in the next, 99 fresh pages a frame for the main thread over launch, home and
    // a song, most of them as the graphics driver copied its state for a draw call (8 with this, as at 16 MB; 52 at
    // 2 MB). The main heap's top goes back with the trim every few seconds (desktop/frame_loop.cpp); another thread's
    // heap keeps at most this much free at its top, which that thread uses again.
    constexpr int keptTopBytes = 8 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, keptTopBytes);
}

Session::~Session()
{
    if (!mQuitting) quit();
    stopTransfers();
    store().close();
    director().shutDown();
    mHost.reset();
}

std::string Session::open(const std::string& dataFolder)
{
    std::error_code ignored;
    const std::string folder = std::filesystem::absolute(dataFolder, ignored);
    const KeyValueStore::OpenResult result = store().open(folder);
    if (!result.usable()) return result.message;
    mStoreMessage = result.message;

    files::setSearchPaths({KESTRUNE_BAKE_DIR "/assets"});
    files::setWritablePath(folder);
    mHost = std::make_unique<DesktopHost>();
    startLibrary();
    return {};
}

bool Session::launch(Size framePixels)
{
    director().setFrameSize(framePixels);
    mLaunched = application()->onLaunched();
    if (!mStoreMessage.empty()) logWarning("{}", mStoreMessage);
    return mLaunched;
}

void Session::runFrame(double now)
{
    if (!mHasSoundDevice) mixer().advance(now - mLastFrameAt.value_or(now));
    mLastFrameAt = now;
    director().step(static_cast<float>(mFrameClock.tick(now, mixer().musicProgress())));
    // After the first frame, in which the game has chosen its language.
    if (!std::exchange(mStoreMessage, {}).empty())
        Sheet::open({.name = "hostDamagedSave",
                     .title = getLocalString("host_damaged_title"),
                     .text = getLocalString("host_damaged_text"),
                     .accept = getLocalString("host_damaged_ok")});
    store().commit();
    followSaving();
}

void Session::draw(Renderer& renderer)
{
    renderer.begin({director().getFrameSize(), windowSize()});
    director().draw(renderer);
    renderer.present();
}

void Session::enterBackground()
{
    if (std::exchange(mInBackground, true)) return;
    director().getInput().cancelAllTouches();
    application()->onEnterBackground();
    store().commit();
    followSaving();
}

bool Session::quit()
{
    // A game that ended itself has said its last word: it may just have wiped the player's data.
    if (!std::exchange(mQuitting, true) && mLaunched && !director().isEnding()) {
        enterBackground();
        constexpr int lastAnswerRounds = 4; // an upload is answered, and its answer may ask for more
        for (int round = 0; round < lastAnswerRounds; ++round)
            runMainQueue();
    }
    if (store().commit()) return false;
    logWarning("quitting with writes that cannot be saved");
    if (mLaunched) showToast(getLocalString("host_unsaved_lost"));
    return true;
}

void Session::followSaving()
{
    const SaveTrouble trouble = store().trouble();
    if (mLaunched && trouble != std::exchange(mSaveTrouble, trouble)) application()->onSavingChanged(trouble);
}

void Session::enterForeground()
{
    if (!std::exchange(mInBackground, false)) return;
    mFrameClock.restart();
    mLastFrameAt.reset();
    application()->onEnterForeground();
}

} // namespace kestrune::desktop
