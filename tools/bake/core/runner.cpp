/*
 * Brings the output folder up to date with what the planners ask for, and keeps a ledger file of
 * how each output was made. A run locks the folder, loads the ledger, plans, and deletes outputs
 * that are no longer claimed. It then saves the ledger with the pending outputs marked, and worker
 * threads make and write them. Results are recorded after the threads have joined, so one thread
 * alone touches the ledger and the report.
 */
#include "tools/bake/core/runner.h"

#include "tools/bake/core/files.h"
#include "tools/bake/core/text.h"

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace kestrune::bake {
namespace {

// Holds an exclusive lock on a folder for as long as it lives. The lock goes with the open file,
// so it ends with the process even after a crash, and O_CLOEXEC keeps programs started meanwhile
// from inheriting it.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
    {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        mFile = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        flock(mFile, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(mFile); }

private:
    int mFile;
};

/// How an output was made. Empty `inputs` mark one that is not known to be good.
struct Origin {
    // The folder name of the planner, by which removeOrphans tells whose output this is.
    std::string planner;
    std::string inputs;
};

using Ledger = std::map<std::string, Origin>;

// A job that is due, with the origin to record if it succeeds. Its problems are its own, so that
// threads need no lock to report them.
struct Task {
    Job job;
    Origin origin;
    Problems problems;
};

// A tab or line break would split a line of the ledger, and ".." could lead out of the output
// folder. Paths read from the ledger are checked too, since removeOrphans deletes by them.
bool isOutputPath(const std::string& path)
{
    return (path.starts_with("assets/") || path.starts_with("server/")) && path.find("..") == path.npos &&
           path.find_first_of("\t\n") == path.npos;
}

class Runner {
public:
    explicit Runner(const Settings& settings) : mSettings(settings) {}

    BakeReport run(const std::vector<Planner>& planners)
    {
        const FolderLock lock(mSettings.workDir());
        loadLedger();
        for (const Planner& planner : planners)
            plan(planner);
        // A source with a problem may have planned nothing, which does not mean that its outputs are unwanted.
        if (mReport.problems.empty()) removeOrphans(planners);
        if (mTasks.empty() && mReport.removed == 0) return mReport;

        saveLedger(); // with the tasks marked, in case the bake is interrupted
        runTasks();
        for (const Task& task : mTasks)
            record(task);
        saveLedger();
        return mReport;
    }

private:
    std::string ledgerPath() const { return mSettings.workDir() + "/ledger.txt"; }
    std::string pathOf(const std::string& output) const { return mSettings.outputDir + "/" + output; }

    void loadLedger()
    {
        for (const std::string& line : split(readFile(ledgerPath()).value_or(""), '\n')) {
            const auto fields = split(line, '\t');
            // Lines without three fields are skipped, such as the empty piece after the last line
            // break. An output lost this way is unknown, and so is baked again.
            if (fields.size() == 3 && isOutputPath(fields[0])) mLedger[fields[0]] = {fields[1], fields[2]};
        }
    }

    void saveLedger()
    {
        std::string text;
        for (const auto& [output, origin] : mLedger)
            text += output + '\t' + origin.planner + '\t' + origin.inputs + '\n';
        if (!writeFile(ledgerPath(), text)) mReport.problems.add({ledgerPath()}, "cannot be written");
    }

    void plan(const Planner& planner)
    {
        Plan plan{mSettings, mReport.problems};
        planner.plan(plan);
        for (Job& job : plan.jobs) {
            // Claims come before the check for freshness, because removeOrphans takes whatever was
            // not claimed as unwanted.
            if (!claimOutputs(job)) continue;
            const Origin origin{planner.folder, fingerprint({job.inputs, codeDigest(planner.folder)})};
            if (isUpToDate(job, origin)) {
                mReport.kept += static_cast<int>(job.outputs.size());
                continue;
            }
            // Empty inputs never equal a fingerprint, so a job that fails or is interrupted is due
            // again in the next bake. Only record() replaces them.
            for (const std::string& output : job.outputs)
                mLedger[output] = {planner.folder, ""};
            mTasks.push_back({std::move(job), origin});
        }
    }

    bool claimOutputs(const Job& job)
    {
        for (const std::string& output : job.outputs) {
            if (!isOutputPath(output))
                return mReport.problems.add(job.source, output + " is outside the baked folders");
            const auto [claim, isFirst] = mClaims.try_emplace(output, job.source);
            if (!isFirst) return mReport.problems.add(job.source, output + " is also made by " + claim->second.text());
        }
        return true;
    }

    bool isUpToDate(const Job& job, const Origin& origin) const
    {
        // One missing or stale output makes the whole job due, since `make` returns all of them
        // together.
        return std::ranges::all_of(job.outputs, [&](const std::string& output) {
            const auto known = mLedger.find(output);
            return known != mLedger.end() && known->second.inputs == origin.inputs && fileExists(pathOf(output));
        });
    }

    void removeOrphans(const std::vector<Planner>& planners)
    {
        // The predicate deletes the file as it goes. A file that is already gone counts as
        // removed, while one that cannot be deleted keeps its entry, to be tried again next time.
        mReport.removed = static_cast<int>(std::erase_if(mLedger, [&](const auto& entry) {
            const auto& [output, origin] = entry;
            if (mClaims.contains(output) || std::ranges::count(planners, origin.planner, &Planner::folder) == 0)
                return false;
            std::error_code error;
            std::filesystem::remove(pathOf(output), error);
            return !error;
        }));
    }

    void runTasks()
    {
        std::ranges::stable_sort(mTasks, std::greater(), [](const Task& task) { return task.job.cost; });
        std::atomic<size_t> next = 0;
        // Declared after `next`, so that it is destroyed first: its threads join there, before the
        // counter they use goes away.
        std::vector<std::jthread> workers;
        for (unsigned worker = 0; worker < std::max(mSettings.threads, 1u); ++worker) {
            workers.emplace_back([&] {
                // The atomic increment gives each index to one worker, so no two threads share a
                // task.
                for (size_t index; (index = next++) < mTasks.size();)
                    runTask(mTasks[index]);
            });
        }
    }

    bool runTask(Task& task) const
    {
        const Job& job = task.job;
        const std::vector<std::string> files = job.make(task.problems);
        if (!task.problems.empty()) return false;
        if (files.size() != job.outputs.size()) return task.problems.add(job.source, "not every output was made");
        for (size_t index = 0; index < files.size(); ++index) {
            const std::string path = pathOf(job.outputs[index]);
            if (!writeFile(path, files[index])) return task.problems.add(job.source, path + " cannot be written");
        }
        return true;
    }

    void record(const Task& task)
    {
        mReport.problems.add(task.problems);
        if (!task.problems.empty()) return;
        for (const std::string& output : task.job.outputs)
            mLedger[output] = task.origin;
        mReport.baked += static_cast<int>(task.job.outputs.size());
    }

    const Settings& mSettings;
    Ledger mLedger;
    std::map<std::string, Place> mClaims;
    std::vector<Task> mTasks;
    BakeReport mReport;
};

} // namespace

BakeReport runBake(const Settings& settings, const std::vector<Planner>& planners)
{
    return Runner(settings).run(planners);
}

} // namespace kestrune::bake
