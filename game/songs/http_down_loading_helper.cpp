/*
 * Downloads what a song needs as a chain of single files and keeps them in the writable folder. A
 * request builds its list of items and downloadMultiFile walks it by index: an arrived file is
 * checked under a temporary name, renamed, and followed by the next index. A failed icon or chart
 * drops the request, while failed music asks for the time and starts the request again once.
 * Requests stay in mUnderWay until they end. The helper owns the listener and requests hold it
 * weakly, so replacing or clearing it silences older requests.
 */
#include "game/songs/http_down_loading_helper.h"

#include "engine/audio/sound_reader.h"
#include "engine/core/log.h"
#include "engine/core/notifications.h"
#include "engine/graphics/image.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/net/downloader.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "game/platform/download_report.h"
#include "game/platform/function_library.h"
#include "game/songs/block_chart.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/text.h"

#include <algorithm>

namespace kestrune {
namespace {

/// Songs up to this id have their icon and chart among the app's files.
constexpr int lastBuiltInId = 1303;

const Setting timeUrlSetting{"time_url", "",
                             "asked for the time before a failed download is tried again; by default time.json "
                             "on the content server"};

std::string keptPath(const DownloadItem& item)
{
    return files::writablePath() + item.cachePathPre + item.cacheNameStr;
}

// The prefix keeps a half-received file away from keptPath, where isPresent would take it for a
// whole one by its size. Both names lie in the same folder, so storing the file is a plain rename.
std::string temporaryPath(const DownloadItem& item)
{
    return files::writablePath() + item.cachePathPre + "temp_" + item.cacheNameStr;
}

// An empty file counts as missing and is fetched again. Music items set checkLocal to false, so
// only their kept copy counts.
bool isPresent(const DownloadItem& item)
{
    return (item.checkLocal && files::size(item.pathPre + item.nameStr) > 0) ||
           (item.checkWritable && files::size(keptPath(item)) > 0);
}

/// Whether a picture or chart that has arrived is what its item says. A server may answer success with a page of its
/// own (a captive portal's) or with noise; kept, it would stand for the song's file for good.
bool isReadable(const DownloadItem& item, const std::string& path)
{
    if (item.cachePathPre == "song/") return !readBlockChart(files::read(path).value_or("")).blocks.empty();
    if (item.cachePathPre == "songIcon/") return loadImage(path).has_value();
    // Music has been through checkMusic by now, as part of its download.
    return true;
}

/// The same for music, on the download's own thread, since a whole song takes a while to decode. An answer whose size
/// nobody told and that stops halfway, when its connection closes, still begins as music: kept, the song would stop
/// halfway every time.
std::string checkMusic(const std::string& path)
{
    const std::shared_ptr<SoundReader> sound = SoundReader::open(path);
    if (!sound) return "the file is no sound";
    return sound->readsToItsEnd() ? "" : "the sound ends before its length";
}

// Only the presence of data.t counts, its value is not used: {"data":{"t":1}} passes.
bool readJson(const std::string& body)
{
    return Json::parse(body)["data"].has("t");
}

} // namespace

HttpDownLoadingHelper* HttpDownLoadingHelper::getInstance()
{
    // Never deleted, so the `this` captured by transfer callbacks stays valid however late they
    // run.
    static auto* instance = new HttpDownLoadingHelper;
    return instance;
}

HttpDownLoadingHelper::Listener& HttpDownLoadingHelper::listener()
{
    if (!mListener) mListener = std::make_shared<Listener>();
    return *mListener;
}

void HttpDownLoadingHelper::setDownLoadProgressCallback(std::function<void(float)> callback)
{
    listener().onProgress = std::move(callback);
}

void HttpDownLoadingHelper::setDownLoadSuccessCallback(std::function<void(bool)> callback)
{
    listener().onEnd = std::move(callback);
}

void HttpDownLoadingHelper::cleanDownLoadCallbacks()
{
    // Expires the weak pointers in running requests: their files still arrive and are stored, but
    // no callback hears of it.
    mListener.reset();
}

bool HttpDownLoadingHelper::isFetching(const std::string& name) const
{
    return std::ranges::count(mUnderWay, name, &Request::name) > 0;
}

void HttpDownLoadingHelper::DownloadMusicToSandBox(const std::string& name, bool preview, bool force)
{
    // Returning here leaves mMusicName as it was and calls no callback, so a caller that waits for
    // an end must look first or pass `force`. Even then a kept music file is not fetched again:
    // downloadMultiFile passes over it, and the request can end complete without a transfer.
    if (!force && gameData().isHaveFileData(name, false)) return;
    mMusicName = name;
    downloadReport().songName.set(name);

    // The callbacks belong to one request. A transfer of the same file is taken over, not doubled.
    const auto same = std::ranges::find(mUnderWay, name, &Request::name);
    // Settled before emplace_back, which may move the vector's storage and invalidate the
    // iterator. The request is then held through a copy of the pointer, so erasing it from
    // mUnderWay does not destroy it midway.
    const bool isNew = same == mUnderWay.end();
    const RequestPtr request =
        isNew ? mUnderWay.emplace_back(std::make_shared<Request>(Request{name, preview})) : *same;
    // Asking again for a running file grants it another retry.
    request->retryUsed = false;
    if (!preview) {
        // The callbacks move into a new Listener and the old one expires, so an earlier request
        // for another song can no longer report to them. Without the copy both would drive the
        // same progress bar. Previews skip this and leave a running full download its listener.
        if (mListener) mListener = std::make_shared<Listener>(*mListener);
        request->listener = mListener;
    }
    if (isNew) begin(request);
}

std::vector<DownloadItem> HttpDownLoadingHelper::getMusicDownloadItemList(const std::string& name, bool preview)
{
    const int id = leadingInt(name);
    const SongRecordModel* record = SongRecordManager::getInstance()->getRecord(id);
    if (!record) return {};

    std::vector<DownloadItem> items;
    const auto addIfMissing = [&](const std::string& folder, const std::string& file) {
        const DownloadItem item{folder, file, true, folder, file, true, false, folder, file};
        if (id > lastBuiltInId && !isPresent(item)) items.push_back(item);
    };
    // For "1305.mp3" with icon type 7 and nothing stored yet, the list is songIcon/7.jpg,
    // song/1305_n.mc and mp3/1305.mp3; up to id 1303 it is the music alone. The music goes last:
    // as a failure stops the chain, a full download stores it only after the files before it.
    addIfMissing("songIcon/", std::to_string(record->getIconType()) + ".jpg");
    if (!preview) addIfMissing("song/", std::to_string(id) + "_n.mc");
    // Previews and full music share the cache folder and differ there by file name. This item is
    // added even when a kept copy exists, so a song with a record never gives an empty list.
    items.push_back({preview ? "mp3/shiting/" : "mp3/", name, true, "cv/", name, false, true, "mp3/", name});
    return items;
}

void HttpDownLoadingHelper::begin(const RequestPtr& request)
{
    request->items = getMusicDownloadItemList(request->name, request->preview);
    // Empty only when the song has no record; the request then vanishes without a call to onEnd.
    if (request->items.empty())
        std::erase(mUnderWay, request);
    else
        downloadMultiFile(request, 0);
}

void HttpDownLoadingHelper::downloadMultiFile(const RequestPtr& request, std::size_t index)
{
    logLine("downloadMultiFile index={}", index);
    if (index >= request->items.size()) {
        logLine("downloadMultiFile end");
        return finish(request, true);
    }
    const DownloadItem& item = request->items[index];
    logLine("downloadMultiFile itemList(remotePathPre={}, remoteNameStr={}, checkWritable={}, pathPre={}, nameStr={}, "
            "checkLocal={}, isMusic={}, cachePathPre={}, cacheNameStr={}",
            item.remotePathPre, item.remoteNameStr, item.checkWritable, item.pathPre, item.nameStr, item.checkLocal,
            item.isMusic, item.cachePathPre, item.cacheNameStr);
    // Looked up again just before the transfer, since another request may have stored the file
    // after the list was built, such as an icon two songs share.
    if (isPresent(item)) {
        logLine("downloadMultiFile have");
        return downloadMultiFile(request, index + 1);
    }

    const auto onProgress = [request, index](std::int64_t received, std::int64_t expected) {
        // Half of the third of three items gives 100 * (2 + 0.5) / 3, about 83. While the total
        // size is unknown the share stays 0, and the percentage moves only from file to file.
        const float share = expected >= 1 ? static_cast<float>(received) / static_cast<float>(expected) : 0;
        reportProgress(*request, 100 * (static_cast<float>(index) + share) / static_cast<float>(request->items.size()));
    };
    const std::string path = item.remotePathPre + item.remoteNameStr;
    downloadFile({.url = urlBelow(contentUrlSetting.value(), path),
                  .storagePath = temporaryPath(item),
                  .fallbackUrl = urlBelow(contentFallbackUrlSetting.value(), path),
                  .headers = FunctionLibrary::getInstance()->getCDNParamList(),
                  .check = item.isMusic ? checkMusic : nullptr},
                 {.onProgress = onProgress,
                  .onSuccess = [=, this] { onFileArrived(request, index); },
                  .onError = [=, this](const std::string& message) { onFileFailed(request, index, message); }});
}

void HttpDownLoadingHelper::reportProgress(const Request& request, float percent)
{
    if (const auto listener = request.listener.lock(); listener && listener->onProgress) listener->onProgress(percent);
    // Sent for full downloads too; the name tells a receiver which file the percentage belongs to.
    if (gameData().getIsStarShiTing()) notify(notice::songLoading, make<CCDownLoadRef>(percent, request.name));
}

void HttpDownLoadingHelper::onFileArrived(const RequestPtr& request, std::size_t index)
{
    const DownloadItem& item = request->items[index];
    logLine("downloadMultiFile onFileTaskSuccess temp_{}", item.cacheNameStr);
    // The test has to come before the rename, because isPresent later judges a kept file by its
    // size and not by its contents.
    if (files::size(temporaryPath(item)) == 0 || !isReadable(item, temporaryPath(item))) {
        files::remove(temporaryPath(item));
        return onFileFailed(request, index, "the file is empty or not what it should be");
    }
    if (!files::rename(temporaryPath(item), keptPath(item))) {
        files::remove(temporaryPath(item));
        return onFileFailed(request, index, "the file cannot be stored");
    }
    downloadMultiFile(request, index + 1);
}

void HttpDownLoadingHelper::onFileFailed(const RequestPtr& request, std::size_t index, const std::string& message)
{
    logLine("downloadMultiFile onTaskError errorStr {}", message);
    // std::exchange hands back the old flag: the first music failure sees false and goes on to
    // onHttpRequest, the second sees true and ends the request.
    if (!request->items[index].isMusic)
        std::erase(mUnderWay, request); // unreported: the overlay's own timers offer the way out
    else if (std::exchange(request->retryUsed, true))
        finish(request, false);
    else
        onHttpRequest(request);
}

void HttpDownLoadingHelper::onHttpRequest(const RequestPtr& request)
{
    std::string url = timeUrlSetting.value();
    if (url.empty()) url = urlBelow(contentUrlSetting.value(), "time.json");
    sendHttpRequest({.url = url, .tag = "WebTime"},
                    [=, this](const HttpResponse& response) { onHttpComplete(request, response); });
}

void HttpDownLoadingHelper::onHttpComplete(const RequestPtr& request, const HttpResponse& response)
{
    // The list is built anew, so an icon or chart stored on the first try drops out and the
    // percentage starts over: with just the music left of three items, half of it now reads 50 and
    // not 83.
    if (response.succeeded && readJson(response.body))
        begin(request);
    else
        finish(request, false);
}

void HttpDownLoadingHelper::finish(const RequestPtr& request, bool complete)
{
    // Taken off the list before anyone is told, so a callback that asks for the same name starts a
    // new request, and isFetching already answers false.
    std::erase(mUnderWay, request);
    downLoadShiTing(*request, complete);
    // The locked pointer keeps the Listener alive for both calls, even if onProgress clears the
    // callbacks.
    const auto listener = request->listener.lock();
    if (listener && listener->onProgress && complete) listener->onProgress(100);
    if (listener && listener->onEnd) listener->onEnd(complete);
}

void HttpDownLoadingHelper::downLoadShiTing(const Request& request, bool success)
{
    // Only previews send this closing notice, in which done or failed takes the place of a
    // percentage.
    if (!request.preview || !gameData().getIsStarShiTing()) return;
    const float progress = success ? CCDownLoadRef::done : CCDownLoadRef::failed;
    notify(notice::songLoading, make<CCDownLoadRef>(progress, request.name));
    gameData().setDownLoadSongDataCallBack(leadingInt(request.name), success);
}

} // namespace kestrune
