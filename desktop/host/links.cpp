#include "desktop/host/links.h"

#include "desktop/host/toast.h"
#include "engine/core/log.h"
#include "engine/io/settings.h"
#include "game/ui/strings.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace kestrune::desktop {
namespace {

// Only the program with a window gives this a default, so scripted runs never start a browser.
const Setting browserSetting{"browser", "", "the program that opens web links; empty to show them instead"};

bool launch(std::string program, std::string argument)
{
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (program.empty() || posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

void openLink(const std::string& url)
{
    // The opener would run a file or take an option just as readily.
    if (url.empty()) {
        showToast(getLocalString("host_no_link"));
    } else if (!url.starts_with("https://") && !url.starts_with("http://")) {
        logWarning("not a web address: {}", url);
        showToast(getLocalString("host_bad_link"));
    } else if (!launch(browserSetting.value(), url)) {
        showToast(localText("host_link", url));
    }
}

} // namespace kestrune::desktop
