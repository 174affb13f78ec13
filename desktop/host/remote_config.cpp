#include "desktop/host/services.h"
#include "engine/io/settings.h"
#include "game/platform/host_classes.h"

namespace kestrune::desktop {
namespace {

const Setting songListSetting{
    "remote_songlist", "false", "use the remote configuration's song list", {"true", "false"}};
const Setting songListTextSetting{"remote_songlist_remote", "", "that list as CSV, with &#x000A; for each line break"};
// The desktop's decoder seeks exactly to the sample.
const Setting playSeekSetting{"remote_play_seek_factor", "1", "the factor on a song's time when its music is sought"};
const Setting vbrSeekSetting{"remote_vbr_seek_factor", "1", "the same for music of a variable bit rate"};

/// Each key of the remote configuration is the setting of that name after "remote_".
std::string remoteValue(const std::string& key)
{
    return settings::get("remote_" + key);
}

} // namespace

void offerRemoteConfig(DesktopHost& host)
{
    host.offer(hostClass::remoteConfig, "getString", remoteValue);
    host.offer(hostClass::remoteConfig, "getBoolean",
               [](const std::string& key) { return remoteValue(key) == "true"; });
    host.offer(hostClass::toolkit, "useRemoteSongList", [] { return songListSetting.is("true"); });
}

} // namespace kestrune::desktop
