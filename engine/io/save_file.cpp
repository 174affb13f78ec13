#include "engine/io/save_file.h"

#include "engine/io/files.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace kestrune {
namespace {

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
    int code = sqlite3_open(path.c_str(), &mDatabase);
    if (code == SQLITE_OK) code = checkIntegrity();
    if (code == SQLITE_OK)
        code = run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
                   "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)");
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
    std::string aside;
    for (int number = 1; aside.empty() || files::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    for (const char* suffix : {"-wal", "-shm"})
        files::rename(path + suffix, aside + suffix);
    return files::rename(path, aside) ? aside : "";
}

void SaveFile::close()
{
    sqlite3_close(mDatabase);
    mDatabase = nullptr;
}

bool SaveFile::apply(const Changes& changes)
{
    if (run("BEGIN IMMEDIATE") == SQLITE_OK && write(changes) && run("COMMIT") == SQLITE_OK) return true;
    mError = sqlite3_errmsg(mDatabase);
    run("ROLLBACK");
    return false;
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
    if (changes.wipeFirst && run("DELETE FROM kv") != SQLITE_OK) return false;
    Statement put(mDatabase, "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
    Statement erase(mDatabase, "DELETE FROM kv WHERE key = ?");
    for (const auto& [key, value] : changes.values)
        if (!(value ? put.runWith(key, *value) : erase.runWith(key))) return false;
    return true;
}

} // namespace kestrune
