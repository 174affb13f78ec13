/*
 * Unpacks a WOFF2 font in memory with the woff2 library.
 */
#include "tools/bake/art/woff2.h"

#include <woff2/decode.h>

namespace kestrune::bake {

std::optional<std::string> unpackedWoff2(std::string_view packed)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(packed.data());
    std::string font;
    // The file itself states this size, so it is capped and serves only as a reservation; the
    // resize below sets the true length.
    font.reserve(std::min(woff2::ComputeWOFF2FinalSize(bytes, packed.size()), woff2::kDefaultMaxSize));
    woff2::WOFF2StringOut out(&font);
    if (!woff2::ConvertWOFF2ToTTF(bytes, packed.size(), &out)) return std::nullopt;
    font.resize(out.Size());
    return font;
}

} // namespace kestrune::bake
