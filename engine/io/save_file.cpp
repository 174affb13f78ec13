#include "engine/io/save_file.h"

#include "engine/io/files.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace kestrune {
namespace {

SaveTrouble troubleOf(int code, int systemError)
{
    switch (code & 0xFF) { // the primary code of an extended one
    case SQLITE_FULL: return SaveTrouble::NoRoom;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return SaveTrouble::NoPermission;
    case SQLITE_IOERR:
        // The error number is the system's last, which later calls may have changed: a write that failed is most
        // often one over a quota or a size limit (a full disk has its own code), unless the number says otherwise.
        if (systemError == EACCES || systemError == EPERM || systemError == EROFS) return SaveTrouble::NoPermission;
        if (systemError == EIO) return SaveTrouble::Damaged;
        if (code == SQLITE_IOERR_WRITE || code == SQLITE_IOERR_SHMSIZE || systemError == ENOSPC ||
            systemError == EDQUOT || systemError == EFBIG)
            return SaveTrouble::NoRoom;
        return SaveTrouble::Damaged;
    default: return SaveTrouble::Damaged; // a constraint, a trigger, a view or a damaged page in the way
    }
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : mPrepared(sqlite3_prepare_v2(database, sql, -1, &mHandle, nullptr))
    {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(mHandle); }

    int step() { return mPrepared == SQLITE_OK ? sqlite3_step(mHandle) : mPrepared; }

    bool runWith(const auto&... texts)
    {
        if (mPrepared != SQLITE_OK) return false;
        sqlite3_reset(mHandle);
        int index = 0;
        (sqlite3_bind_text(mHandle, ++index, texts.data(), static_cast<int>(texts.size()), SQLITE_STATIC), ...);
        return step() == SQLITE_DONE;
    }

    std::string column(int index)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mHandle, index));
        return text ? std::string(text, sqlite3_column_bytes(mHandle, index)) : "";
    }

private:
    sqlite3_stmt* mHandle = nullptr;
    int mPrepared;
};

} // namespace

SaveFile::Outcome SaveFile::open(const std::string& path, Values& values)
{
    mPath = path;
    int code = sqlite3_open(path.c_str(), &mDatabase);
    if (code == SQLITE_OK) code = checkIntegrity();
    if (code == SQLITE_OK) code = settle();
    if (code == SQLITE_OK) code = load(values);
    if (code == SQLITE_OK) return Outcome::Loaded;

    mError = sqlite3_errstr(code);
    values.clear();
    // Closing would otherwise fold the journal into a file that is to be kept as it was found.
    if (mDatabase) sqlite3_db_config(mDatabase, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    return damaged ? Outcome::Damaged : Outcome::Failed;
}

std::string SaveFile::moveAside(const std::string& path)
{
    return files::moveAside(path, {"-wal", "-shm"});
}

void SaveFile::close()
{
    sqlite3_close(mDatabase);
    mDatabase = nullptr;
}

bool SaveFile::apply(const Changes& changes)
{
    if (mTrouble != SaveTrouble::None) reconnect();
    if (run("BEGIN IMMEDIATE") != SQLITE_OK) return failed();
    const bool saved = write(changes) && (run("COMMIT") == SQLITE_OK || failed());
    if (saved) mTrouble = SaveTrouble::None;
    if (!saved) run("ROLLBACK");
    return saved;
}

bool SaveFile::failed()
{
    mError = sqlite3_errmsg(mDatabase);
    mTrouble = troubleOf(sqlite3_extended_errcode(mDatabase), sqlite3_system_errno(mDatabase));
    return false;
}

void SaveFile::reconnect()
{
    sqlite3* fresh = nullptr;
    if (sqlite3_open_v2(mPath.c_str(), &fresh, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(fresh);
        return;
    }
    // The old connection goes before the new one first reads: the system's locks on a file belong to the process, so
    // a connection that closes while another holds the file keeps its descriptor until that one lets go, which the
    // one that stays never does. Closed first, it lets go of its descriptor at once; it leaves the journal as it is
    // for the new one, rather than fold it into the file and delete it on every try.
    sqlite3_db_config(mDatabase, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(std::exchange(mDatabase, fresh));
    settle();
}

int SaveFile::settle()
{
    return run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
               "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)");
}

int SaveFile::run(const char* sql)
{
    return sqlite3_exec(mDatabase, sql, nullptr, nullptr, nullptr);
}

int SaveFile::checkIntegrity()
{
    Statement check(mDatabase, "PRAGMA integrity_check(1)");
    const int code = check.step();
    if (code != SQLITE_ROW) return code;
    return check.column(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int SaveFile::load(Values& values)
{
    Statement rows(mDatabase, "SELECT key, value FROM kv");
    int code = rows.step();
    for (; code == SQLITE_ROW; code = rows.step())
        values[rows.column(0)] = rows.column(1);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool SaveFile::write(const Changes& changes)
{
    if (changes.wipeFirst && run("DELETE FROM kv") != SQLITE_OK) return failed();
    Statement put(mDatabase, "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
    Statement erase(mDatabase, "DELETE FROM kv WHERE key = ?");
    for (const auto& [key, value] : changes.values)
        if (!(value ? put.runWith(key, *value) : erase.runWith(key))) return failed();
    return true;
}

} // namespace kestrune
