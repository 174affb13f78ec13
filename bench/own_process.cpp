/*
 * Runs a measurement in a forked child and passes its figures back through a pipe as text, one
 * number a line. A child that ends before writing leaves the caller with an empty vector.
 */
#include "bench/own_process.h"

#include "bench/played_game.h"

#include <cstdio>
#include <fmt/format.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrune {

std::vector<double> inOwnProcess(const std::function<std::vector<double>()>& measure)
{
    int ends[2];
    if (pipe(ends) != 0) return {};
    // Text still buffered here would be copied into the child by the fork and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string text;
        for (const double figure : measure())
            text += fmt::format("{}\n", figure);
        std::fflush(stdout);
        [[maybe_unused]] const ssize_t written = write(ends[1], text.data(), text.size());
        // Leaves without running exit handlers or static destructors, which the child inherited
        // from the parent; hence the flush by hand above.
        _exit(0);
    }
    // While the parent held this end open, its read would never see the end of the data.
    close(ends[1]);
    std::string text;
    char chunk[256];
    for (ssize_t got; (got = read(ends[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    // The pipe is read to its end before the wait: a child blocked on a full pipe could not exit.
    close(ends[0]);
    waitpid(child, nullptr, 0);
    std::vector<double> figures;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        figures.push_back(std::stod(text.substr(at, end - at)));
    return figures;
}

PlayedBefore::PlayedBefore(DriverOptions options)
{
    markPlayedBefore(folder.path());
    options.dataFolder = folder.path();
    game.emplace(options);
    game->until("HomeScene", 30);
}

} // namespace kestrune
