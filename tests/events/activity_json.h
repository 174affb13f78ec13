#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace kestrune {

/// One activity of the backend's list, its values as text as the backend writes them.
inline std::string activityJson(int id, int start, int end, std::string_view tag = "Week", bool enabled = true)
{
    return fmt::format(R"({{"name":"Week","tag":"{3}","isEnable":{4},"metadata":{{"actId":"{0}",)"
                       R"("startTime":"{1}","endTime":"{2}","coinKey":"goods_{0}","rankCode":"board{0}"}}}})",
                       id, start, end, tag, enabled);
}

inline std::string listJson(const std::vector<std::string>& activities)
{
    return fmt::format("[{}]", fmt::join(activities, ","));
}

} // namespace kestrune
