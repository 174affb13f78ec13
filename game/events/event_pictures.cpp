/*
 * Joins the activity's directory and a file name as they stand, so the slash between them must
 * come with the name.
 */
#include "game/events/event_pictures.h"

#include "game/events/activity_manager.h"
#include "game/events/springtime_manager.h"

namespace kestrune {

std::string eventPicture(std::string_view file)
{
    return ActivityManager::getAcitivityDir() + std::string(file);
}

std::string eventGoodsPicture()
{
    return SpringtimeManager::getInstance()->getActivityTypeString(eventPicture("/icon2"), ".png");
}

} // namespace kestrune
