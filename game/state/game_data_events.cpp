#include "game/state/game_data.h"

#include "engine/core/wall_clock.h"
#include "game/state/event_standing.h"

namespace kestrune {
namespace {

struct Season {
    std::int64_t after; ///< it opens a second later
    std::int64_t until;
    SavedKey<bool> over;
};
constexpr Season halloween{1666742400, 1667347200, key::halloweenOver}; // 26 October to 2 November 2022
constexpr Season battlePass{1663689600, 1666281600, key::passOver};     // 20 September to 20 October 2022

/// A season that was once seen to be over stays so, whatever the clock says later.
SeasonState check(const Season& season)
{
    if (season.over.read()) return SeasonOver;
    const std::int64_t now = nowSeconds();
    if (now < season.until) return now > season.after ? SeasonOpen : SeasonAhead;
    season.over.write(true);
    return SeasonOver;
}

} // namespace

SeasonState GameData::checkHalloweenOpen()
{
    return check(halloween);
}

bool GameData::checkPassOpen()
{
    return check(battlePass) == SeasonOpen;
}

bool GameData::getSpringtimeReddot() const
{
    return currentEventStanding().showsRedDot();
}

bool GameData::getVisibelSpringtime() const
{
    return currentEventStanding().showsEntry();
}

} // namespace kestrune
