#pragma once

#include <string>
#include <string_view>
#include <vector>

// The readers of what comes from outside the program, each as a function that takes any bytes. The tests run them
// over their seeds, the cases that once went wrong and a few thousand changes of those; kestrune-fuzz runs them for as
// long as it is let.
namespace kestrune {
class Driver;
}

namespace kestrune::fuzz {

struct Target {
    const char* name;
    void (*read)(std::string_view bytes);
    /// Good inputs to start from, as the game's own files, servers and writers make them. Needs `launchGame`.
    std::vector<std::string> (*seeds)();
    /// How many changed seeds the tests try: fewer for the readers that build a page or a catalogue each time.
    unsigned changesTried = 1500;
};

const std::vector<Target>& targets();
const Target* targetNamed(std::string_view name);

/// Launches the game, off screen on an empty scene, once: the readers that merge into the saved state need it.
Driver& launchGame();

/// `bytes` changed a little, as a fuzzer does: a flipped bit, a byte set to a border value, a piece cut, copied or
/// repeated, a number made huge or negative. The same draw gives the same change.
std::string mutate(std::string bytes, unsigned draw);

} // namespace kestrune::fuzz
