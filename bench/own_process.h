#pragma once

#include "engine/io/temp_folder.h"
#include "tools/drive/driver.h"

#include <functional>
#include <optional>
#include <vector>

namespace kestrune {

/// Runs `measure` in a process of its own, since a process holds one game and its singletons last as long as it,
/// and hands back the figures it returns.
std::vector<double> inOwnProcess(const std::function<std::vector<double>()>& measure);

/// A game that has had its first launch, so that it opens at home and songs start from the list.
struct PlayedBefore {
    explicit PlayedBefore(DriverOptions options);
    TempFolder folder;
    std::optional<Driver> game;
};

} // namespace kestrune
