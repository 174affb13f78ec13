#include "desktop/sound_device.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

#include <SDL.h>

#include <chrono>

namespace kestrune::desktop {
namespace {

constexpr int bufferFrames = 512;
/// When a buffer is asked for, about two others still wait to be heard.
constexpr double outputDelay = 2.0 * bufferFrames / Mixer::sampleRate;

void fill(void*, Uint8* bytes, int count)
{
    mixer().render({reinterpret_cast<float*>(bytes), count / sizeof(float)}, monotonicSeconds() + outputDelay);
}

} // namespace

double monotonicSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SoundDevice::open()
{
    const SDL_AudioSpec format{.freq = Mixer::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::channels,
                               .samples = bufferFrames,
                               .callback = fill};
    // The dummy driver keeps such poor time that rows must not follow it.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && std::string_view(SDL_GetCurrentAudioDriver()) != "dummy")
        mDevice = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!isOpen()) {
        logWarning("there is no sound device, so the game is silent");
        return;
    }
    mixer().setClock(monotonicSeconds);
    SDL_PauseAudioDevice(mDevice, 0);
}

void SoundDevice::close()
{
    if (isOpen()) SDL_CloseAudioDevice(mDevice);
    mDevice = 0;
    mixer().setClock({});
}

} // namespace kestrune::desktop
