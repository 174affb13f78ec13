#pragma once

#include <cstdint>

namespace kestrune::desktop {

/// Seconds on the real monotonic clock.
double monotonicSeconds();

/// Plays the mixer on the default sound device, if there is one.
class SoundDevice {
public:
    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice() { close(); }

    void open();
    bool isOpen() const { return mDevice != 0; }
    /// The mixer is then silent, and must be advanced by the clock.
    void close();

private:
    std::uint32_t mDevice = 0;
};

} // namespace kestrune::desktop
