/*
 * Runs a batch of statements over a short-lived SQLite connection and turns an error into a test
 * failure.
 */
#include "tests/support/sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kestrune {

bool runSql(const std::string& path, const std::string& statements)
{
    sqlite3* database = nullptr;
    const bool ran = sqlite3_open(path.c_str(), &database) == SQLITE_OK &&
                     sqlite3_exec(database, statements.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // The message belongs to the connection, so it is read before closing.
    if (!ran) ADD_FAILURE() << statements << ": " << sqlite3_errmsg(database);
    sqlite3_close(database);
    return ran;
}

} // namespace kestrune
