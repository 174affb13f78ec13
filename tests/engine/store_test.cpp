/*
 * Tests the key-value store against what can befall its SQLite file: restarts, killed processes,
 * full disks, refused writes, damage and a second copy. Tests set values on `saved`, commit, and
 * `reopen` the folder to see what reached the disk. Values that cannot be written stay readable in
 * memory and are tried again by the next commit. Faults that would outlast a test, such as a file
 * size limit, are set in a child process, and the parent then reads the file it left.
 */
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/sql.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

namespace kestrune {
namespace {

using Status = KeyValueStore::Status;
using testing::HasSubstr;

class Store : public testing::Test {
protected:
    Status reopen() { return saved.open(folder.path()).status; }

    TempFolder folder;
    KeyValueStore saved;
};

TEST_F(Store, ValuesComeBackExactlyAfterARestart)
{
    // The length is given because the zero byte would otherwise end the text; it counts nine
    // bytes.
    const std::string awkward("it's \0 \xFF;", 9);
    ASSERT_EQ(reopen(), Status::Opened);
    saved.setBool("flag", false);
    saved.setInt64("wide", -5000000000);
    saved.setFloat("float", 0.1f);
    // The key is itself SQL, so it comes back unchanged only if it is handled as data and not as
    // part of a statement.
    saved.setString("'; DROP TABLE kv; --", awkward);
    saved.setString("empty", "");
    saved.setInt("removed", 1);
    saved.commit();
    // Left without a commit, so opening the store again has to write the pending change first.
    saved.remove("removed");
    // Reading with a fallback must not create the key, as is checked after the restart.
    EXPECT_EQ(saved.getInt("only read", 3), 3);

    ASSERT_EQ(reopen(), Status::Opened);
    EXPECT_FALSE(saved.getBool("flag", true));
    EXPECT_EQ(saved.getString("flag"), "false");
    EXPECT_EQ(saved.getInt64("wide"), -5000000000);
    // The number needs more than 32 bits, so the narrow getter gives its fallback instead of a cut
    // value.
    EXPECT_EQ(saved.getInt("wide", 7), 7);
    EXPECT_EQ(saved.getFloat("float"), 0.1f);
    EXPECT_EQ(saved.getString("'; DROP TABLE kv; --"), awkward);
    EXPECT_EQ(saved.getString("empty", "fallback"), "");
    EXPECT_FALSE(saved.contains("removed"));
    EXPECT_FALSE(saved.contains("only read"));
}

TEST_F(Store, AWipeStaysWiped)
{
    reopen();
    saved.setInt("committed", 1);
    saved.commit();
    saved.setInt("pending", 1);
    // Drops the committed value and the one still waiting; what is set afterwards is kept.
    saved.wipe();
    saved.setInt("after", 1);

    reopen();
    EXPECT_FALSE(saved.contains("committed"));
    EXPECT_FALSE(saved.contains("pending"));
    EXPECT_TRUE(saved.contains("after"));
}

constexpr int keysInAFrame = 40;

/// Every frame sets all keys to its number. Reports each finished frame by one byte.
[[noreturn]] void writeFramesForEver(const std::string& folder, int report)
{
    KeyValueStore saved;
    saved.open(folder);
    // Goes on from the last saved frame, so the numbers keep rising from round to round and can be
    // compared with the total of reported frames.
    for (int frame = saved.getInt("0") + 1;; ++frame) {
        for (int key = 0; key < keysInAFrame; ++key)
            saved.setInt(std::to_string(key), frame);
        // The padding spreads a frame over several pages of the file, which gives a kill more
        // chance to land in the middle of a write.
        saved.setString("padding", std::string(20000, static_cast<char>('a' + frame % 26)));
        // The byte is sent only after the commit has succeeded, so a reported frame must be on
        // disk. `_exit` skips the exit handlers copied from the parent.
        if (!saved.commit() || write(report, "+", 1) != 1) _exit(1);
    }
}

TEST_F(Store, AKilledProcessLeavesWholeFramesOnly)
{
    std::mt19937 random(1);
    int reported = 0;
    for (int round = 0; round < 30; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeFramesForEver(folder.path(), ends[1]);
        // With the parent's copy of the writing end closed, a read returns 0 if the child has
        // died, instead of waiting for ever.
        close(ends[1]);
        char byte = 0;
        for (unsigned frames = random() % 60; frames > 0; --frames)
            reported += static_cast<int>(read(ends[0], &byte, 1));
        usleep(random() % 2000); // somewhere in a frame, or in the opening of the file
        kill(child, SIGKILL);
        // Waits until the child is really gone; until then it could still hold the store and the
        // reopen would be refused.
        waitpid(child, nullptr, 0);
        close(ends[0]);

        ASSERT_EQ(reopen(), Status::Opened);
        const int frame = saved.getInt("0");
        // More than was reported is allowed: a frame may be committed before its byte is sent or
        // read.
        EXPECT_GE(frame, reported);
        // Every frame sets all keys to one number, so two different numbers would mean that part
        // of a frame was kept.
        for (int key = 0; key < keysInAFrame; ++key)
            ASSERT_EQ(saved.getInt(std::to_string(key)), frame) << "round " << round;
        // The next child opens the same folder, which is refused while this store is open.
        saved.close();
    }
    EXPECT_GT(reported, 0);
}

void limitFileSize(rlim_t bytes)
{
    // By default, writing past the limit kills the process. With the signal ignored the write
    // fails with an error, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so a later call with RLIM_INFINITY can raise it again, up to
    // the hard limit.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(Store, OnAFullDiskAFrameIsKeptWholeAndTriedAgain)
{
    const std::string song(500'000, 's');
    for (const bool roomComesBack : {false, true}) {
        inChildProcess([&] {
            reopen();
            saved.setInt("coins", 100);
            ASSERT_TRUE(saved.commit());
            limitFileSize(100'000);
            // Coins and song belong to one frame, as when something is bought. The song alone is
            // five times the limit, so neither may reach the disk without the other.
            saved.setInt("coins", 0);
            saved.setString("song", song);
            EXPECT_FALSE(saved.commit());
            EXPECT_EQ(saved.getInt("coins", -1), 0);
            if (roomComesBack) limitFileSize(RLIM_INFINITY);
            EXPECT_EQ(saved.commit(), roomComesBack);
        });
        ASSERT_EQ(reopen(), Status::Opened);
        // Without room the disk still has the 100 of the earlier commit; with room the retried
        // frame brings both the 0 and the song.
        EXPECT_EQ(saved.getInt("coins", -1), roomComesBack ? 0 : 100);
        EXPECT_EQ(saved.getString("song").size(), roomComesBack ? song.size() : 0);
        saved.close();
    }
}

std::function<bool()> changeBySql(const std::string& path, std::string statements)
{
    // The statements run when the returned function is called and not when the table of cases is
    // built.
    return [path, statements = std::move(statements)] { return runSql(path, statements); };
}

/// How many of this process's descriptors are open on the file.
int descriptorsOn(const std::string& path)
{
    int count = 0;
    std::error_code error;
    // Descriptors on pipes or sockets have targets that name no file. With the error code they
    // compare as unequal instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error))
        count += std::filesystem::equivalent(std::filesystem::read_symlink(entry.path(), error), path, error);
    return count;
}

/// Makes a file one that this process may read but not write, or writable again.
bool makeWritable(const std::string& path, bool writable)
{
    if (geteuid() != 0) return chmod(path.c_str(), writable ? 0600 : 0400) == 0;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC); // root writes what chmod forbids
    int flags = 0;
    // Not every file system knows these flags. A failure is returned, and the caller's assertion
    // then stops the case.
    bool done = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = writable ? flags & ~FS_IMMUTABLE_FL : flags | FS_IMMUTABLE_FL;
    done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    if (file >= 0) close(file);
    return done;
}

TEST_F(Store, SaysWhyItCannotSaveAndKeepsTryingUntilItCan)
{
    const std::string path = folder / "save.db";
    // The placeholder takes the constraint that follows the value column, or nothing. SQLite
    // cannot add a CHECK to an existing table, so the table is made anew and its rows are copied
    // over.
    static constexpr char rebuilt[] =
        "ALTER TABLE kv RENAME TO old; CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT{});"
        "INSERT INTO kv SELECT * FROM old; DROP TABLE old";
    // `mend` must be enough by itself: the store is not opened again before the commit that has to
    // succeed.
    struct Case {
        const char* name;
        SaveTrouble trouble;
        std::function<bool()> spoil; ///< between two launches
        std::function<bool()> mend;  ///< while the store is open
    };
    const Case cases[] = {
        {"a full disk", SaveTrouble::NoRoom,
         [] {
             limitFileSize(100'000);
             return true;
         },
         [] {
             limitFileSize(RLIM_INFINITY);
             return true;
         }},
        {"a file that may not be written", SaveTrouble::NoPermission, [&] { return makeWritable(path, false); },
         [&] { return makeWritable(path, true); }},
        {"a trigger that refuses", SaveTrouble::Damaged,
         changeBySql(path, "CREATE TRIGGER refuse BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'no'); END"),
         changeBySql(path, "DROP TRIGGER refuse")},
        {"a view", SaveTrouble::Damaged,
         changeBySql(path, "ALTER TABLE kv RENAME TO kept; CREATE VIEW kv AS SELECT * FROM kept"),
         changeBySql(path, "DROP VIEW kv; ALTER TABLE kept RENAME TO kv")},
        {"a constraint", SaveTrouble::Damaged, changeBySql(path, fmt::format(rebuilt, " CHECK(length(value) < 100)")),
         changeBySql(path, fmt::format(rebuilt, ""))},
    };
    const std::string song(500'000, 's');
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.name);
        // The size limit would stay with the test process, so each fault is set, endured and
        // mended in a child.
        inChildProcess([&] {
            reopen();
            saved.setInt("coins", 100);
            ASSERT_TRUE(saved.commit());
            saved.close();
            ASSERT_TRUE(fault.spoil());
            ASSERT_EQ(reopen(), Status::Opened);
            saved.setInt("coins", 3100);
            saved.setString("song", song);
            constexpr int failingFrames = 200; // a few seconds of frames
            // Holds the journal of the first failed frame open. If the store deleted it later,
            // this descriptor would still refer to the old file, whose link count would then be 0.
            int journal = -1;
            for (int frame = 0; frame < failingFrames; ++frame) {
                EXPECT_FALSE(saved.commit());
                EXPECT_EQ(saved.trouble(), fault.trouble);
                if (frame == 0) journal = open((path + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
            }
            EXPECT_LE(descriptorsOn(path), 2) << "each try lets go of the file it tried";
            struct stat kept {};
            EXPECT_TRUE(journal >= 0 && fstat(journal, &kept) == 0 && kept.st_nlink > 0)
                << "the journal is not deleted and made again on every try";
            if (journal >= 0) close(journal);
            // 200 failed commits have not lost the value in memory, and the first one after the
            // repair writes it together with the song.
            EXPECT_EQ(saved.getInt("coins"), 3100);
            ASSERT_TRUE(fault.mend());
            EXPECT_TRUE(saved.commit());
            EXPECT_EQ(saved.trouble(), SaveTrouble::None);
            saved.close();
        });
        ASSERT_EQ(reopen(), Status::Opened);
        EXPECT_EQ(saved.getInt("coins"), 3100);
        EXPECT_EQ(saved.getString("song").size(), song.size());
        saved.close();
        // The next fault has to begin with a new file, without the tables or rows of this one.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path + suffix);
    }
}

TEST_F(Store, ADamagedFileIsMovedAsideAndNeverOverwritten)
{
    reopen();
    // Enough rows to make the file reach beyond the block overwritten in the third damage.
    for (int key = 0; key < 2000; ++key)
        saved.setInt(std::to_string(key), key);
    saved.close();
    const std::string whole = files::read(folder / "save.db").value();
    // Three kinds of damage: no database at all, a file cut in half, and one with an intact
    // beginning whose bytes 12288 to 16383, the fourth block of 4096, are overwritten.
    const std::string damages[] = {std::string(5000, 'x'), whole.substr(0, whole.size() / 2),
                                   std::string(whole).replace(12288, 4096, 4096, '\x7F')};

    int number = 0;
    for (const std::string& damaged : damages) {
        files::write(folder / "save.db", damaged);
        const KeyValueStore::OpenResult result = saved.open(folder.path());
        EXPECT_EQ(result.status, Status::Recovered);
        // The number rises with each damaged file, so an earlier one that was set aside is not
        // replaced.
        EXPECT_THAT(result.message, HasSubstr("save.db.damaged-" + std::to_string(++number)));
        EXPECT_FALSE(saved.contains("1"));
        saved.setInt("fresh", 1);
        // Opened and not Recovered: the file made in place of the damaged one is sound and keeps
        // new values.
        EXPECT_EQ(reopen(), Status::Opened);
        EXPECT_TRUE(saved.contains("fresh"));
        saved.close();
    }
    // Each file set aside still has exactly the bytes it was found with.
    for (int i = 0; i < number; ++i)
        EXPECT_TRUE(files::read(folder / ("save.db.damaged-" + std::to_string(i + 1))) == damages[i]) << i;
}

TEST_F(Store, ASecondCopyIsRefusedUntilTheFirstHasGone)
{
    reopen();
    KeyValueStore second;
    // Both stores are in one process, so the guard has to work there too. Ordinary fcntl record
    // locks belong to the process and would not keep the two apart.
    const KeyValueStore::OpenResult result = second.open(folder.path());
    EXPECT_EQ(result.status, Status::InUse);
    EXPECT_THAT(result.message, HasSubstr("already running"));

    saved.close();
    EXPECT_EQ(second.open(folder.path()).status, Status::Opened);
    // A folder cannot lie below a regular file, so this fails outright and is not reported as in
    // use.
    EXPECT_EQ(saved.open(folder / "save.db/below a file").status, Status::Failed);
}

TEST_F(Store, TheGuardHoldsWhateverBecomesOfTheFolderFiles)
{
    // Takes a full list first, because the loops below rename and remove entries of the folder
    // they would otherwise still be reading.
    const auto entries = [&] {
        return std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder.path()), {});
    };
    reopen();
    saved.setInt("coins", 1);
    saved.commit();
    ASSERT_FALSE(entries().empty());
    for (const std::filesystem::path& entry : entries())
        std::filesystem::rename(entry, folder / ("moved " + entry.filename().string()));
    KeyValueStore second;
    // The first store is still open though none of its files has its old name, so the guard cannot
    // rest on finding a file by name. After the removal below it cannot rest on files in the
    // folder at all.
    EXPECT_EQ(second.open(folder.path()).status, Status::InUse);
    for (const std::filesystem::path& entry : entries())
        std::filesystem::remove(entry);
    EXPECT_EQ(second.open(folder.path()).status, Status::InUse);
}

} // namespace
} // namespace kestrune
