#include "game/platform/web_pages.h"

namespace kestrune {

const Setting privacyUrlSetting{"privacy_url", "https://kestrune.example/CorvemilPolicy.html",
                                "the privacy policy's web page"};
const Setting termsUrlSetting{"terms_url", "https://kestrune.example/TOS.html", "the terms of service's web page"};

} // namespace kestrune
