#pragma once

#include "engine/core/object.h"

namespace kestrune {

struct HttpResponse;

/// One file of a song: where the server has it, where the app may have it, and where it is kept.
struct DownloadItem {
    std::string remotePathPre;
    std::string remoteNameStr;
    bool checkWritable = true; ///< a kept copy will do
    std::string pathPre;
    std::string nameStr;
    bool checkLocal = false; ///< a copy among the app's files will do
    bool isMusic = false;
    std::string cachePathPre;
    std::string cacheNameStr;
};

/// Fetches a song's icon, chart and music (or its preview), one after another, into the writable folder.
class HttpDownLoadingHelper : public Object {
public:
    static HttpDownLoadingHelper* getInstance();

    /// `name` is a music or preview file name. Without `force`, a stored file means nothing happens at all.
    /// A preview reports through a notification; a full download to the callbacks installed before this call.
    void DownloadMusicToSandBox(const std::string& name, bool preview, bool force = false);
    void setDownLoadProgressCallback(std::function<void(float percent)> callback);
    void setDownLoadSuccessCallback(std::function<void(bool complete)> callback);
    void cleanDownLoadCallbacks();
    /// Of the latest request.
    const std::string& getMusicNameString() const { return mMusicName; }
    /// Whether a request for this file has not ended yet.
    bool isFetching(const std::string& name) const;

private:
    struct Listener {
        std::function<void(float)> onProgress;
        std::function<void(bool)> onEnd;
    };
    struct Request {
        std::string name;
        bool preview = false;
        bool retryUsed = false;
        std::vector<DownloadItem> items;
        std::weak_ptr<Listener> listener;
    };
    using RequestPtr = std::shared_ptr<Request>;

    static std::vector<DownloadItem> getMusicDownloadItemList(const std::string& name, bool preview);
    void begin(const RequestPtr& request);
    void downloadMultiFile(const RequestPtr& request, std::size_t index);
    void onFileArrived(const RequestPtr& request, std::size_t index);
    void onFileFailed(const RequestPtr& request, std::size_t index, const std::string& message);
    void onHttpRequest(const RequestPtr& request);
    void onHttpComplete(const RequestPtr& request, const HttpResponse& response);
    void finish(const RequestPtr& request, bool complete);
    static void reportProgress(const Request& request, float percent);
    static void downLoadShiTing(const Request& request, bool success);
    Listener& listener();

    std::string mMusicName;
    std::shared_ptr<Listener> mListener;
    std::vector<RequestPtr> mUnderWay;
};

} // namespace kestrune
