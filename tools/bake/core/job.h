#pragma once

#include "tools/bake/core/fingerprint.h"
#include "tools/bake/core/problems.h"

#include <functional>
#include <string>
#include <vector>

namespace kestrune::bake {

struct Settings {
    std::string contentDir; ///< the sources
    std::string outputDir;  ///< gets assets/ and server/
    int resourceKey = 0;    ///< pictures are scrambled with it
    unsigned threads = 1;

    /// The baker's own folder: its record of what is baked, installed packages, scratch files.
    std::string workDir() const { return outputDir + "/bake"; }
};

/// One step from sources to baked files. It runs only if an output is missing or was made from other `inputs`.
struct Job {
    Place source;
    /// Below the output folder: "assets/sfx/tap.mp3", "server/song/7_all". No two jobs may share one.
    std::vector<std::string> outputs;
    /// A `fingerprint` of all that the outputs depend on: never times or absolute paths. The runner adds the code
    /// of the job's own folder of the baker.
    std::string inputs;
    /// Returns the bytes of each output, in order, or adds a problem. Runs on any thread, beside other jobs.
    std::function<std::vector<std::string>(Problems&)> make;
    /// Roughly, in seconds. The longest jobs start first.
    double cost = 0;
};

/// What a planner fills in. Planning happens on every build, so slow work belongs in the jobs.
struct Plan {
    const Settings& settings;
    Problems& problems;
    std::vector<Job> jobs;

    void add(Job job) { jobs.push_back(std::move(job)); }
    /// A job for a file whose bytes are already known.
    void addFile(const Place& source, const std::string& output, const std::string& bytes)
    {
        add({source, {output}, fingerprint({bytes}), [bytes](Problems&) { return std::vector{bytes}; }});
    }
};

/// Turns one kind of source into jobs.
struct Planner {
    std::string folder; ///< where its code is, below tools/bake
    std::function<void(Plan&)> plan;
};

} // namespace kestrune::bake
