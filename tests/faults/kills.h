#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace kestrune {

/// What a run of kills did and found.
struct KillFigures {
    int kills = 0;
    std::map<std::string, int> killsDuring; ///< by what was under way
    int grantedOnNextTap = 0;               ///< lasting products the store had recorded and the game had not
    std::set<std::string> finds;
};

/// Kills the game at a random frame (at its end, or halfway, before its writes are saved) while it buys coins,
/// diamonds or a song pack in the shop, unlocks a song with coins or diamonds, downloads one and plays it to its
/// result; then launches it again on the same folder. Each launch checks that the game starts, that coins or
/// diamonds that went down bought something, and that a song pack the store recorded is granted on the next tap.
KillFigures killRepeatedly(std::uint32_t seed, int kills);

std::string describe(const KillFigures& figures);

} // namespace kestrune
