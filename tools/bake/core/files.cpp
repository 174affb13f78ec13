/*
 * Gives the baker its file access and its way to run other programs. Failures come back as return
 * values: an empty optional, false, or a shorter list.
 */
#include "tools/bake/core/files.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrune::bake {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const std::string& path, std::string_view bytes)
{
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the stream, so a full disk shows in its state before the rename. Until then
    // the old file stays as it was, and afterwards the new one is complete.
    file.close();
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;
    fs::remove(draft, error);
    return false;
}

bool fileExists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::vector<std::string> filesBelow(const std::string& folder, std::string_view suffix)
{
    std::vector<std::string> found;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (entry->is_regular_file(error) && name.ends_with(suffix) && !name.starts_with('.'))
            found.push_back(entry->path().lexically_relative(folder));
    }
    // Folders are read in no fixed order, so sorting keeps the result the same on every machine.
    std::ranges::sort(found);
    return found;
}

bool runProgram(const std::vector<std::string>& arguments, const std::string& logFile)
{
    // Besides emptying the log, this creates it and its folders: the open below does not pass
    // O_CREAT.
    if (!writeFile(logFile, "")) return false;
    std::vector<char*> words;
    for (const std::string& argument : arguments)
        words.push_back(const_cast<char*>(argument.c_str()));
    // The list must end in null. Its pointers reach into `arguments`, which outlives the spawn.
    words.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, logFile.c_str(), O_WRONLY, 0);
    // Must follow the opening of stdout. As a duplicate it shares the file position, so the two
    // streams do not overwrite each other.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, words[0], &streams, nullptr, words.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&streams);

    int status = 0;
    // A program that was ended by a signal counts as failed, whatever its status holds.
    return started && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace kestrune::bake
