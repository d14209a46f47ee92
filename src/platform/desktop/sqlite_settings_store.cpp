/*
 * Holds the settings in memory and copies changes to a SQLite table. Opening checks the file,
 * creates the table if needed and loads the rows, and a damaged file is renamed before one more
 * try. Lookups use the map alone. Changes go to the map and mark their key, and reach the disk
 * only when a flush writes the marked keys in one transaction.
 */
#include "platform/desktop/sqlite_settings_store.h"

#include <sqlite3.h>

#include "base/error.h"
#include "base/format.h"
#include "base/log.h"

namespace wardwell {

namespace {

using DamagedStoreError = ErrorKind<"DamagedStoreError", IoError>;

// Call this straight after the failing call, because SQLite keeps only the latest error of a
// connection. A busy database or a full disk ends as a plain IoError, which the constructor lets
// through, so the file stays where it is.
[[noreturn]] void ThrowStoreError(sqlite3* database) {
    const char* file = sqlite3_db_filename(database, "main");
    const auto message = Format("Cannot use the settings in '{0}': {1}", file ? file : "", sqlite3_errmsg(database));
    // A plain error from our fixed statements means that the table is not ours.
    const int code = sqlite3_errcode(database);
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw DamagedStoreError(message);
    throw IoError(message);
}

class SqlStatement {
public:
    SqlStatement(sqlite3* database, const char* sql) : _database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK) ThrowStoreError(database);
    }
    ~SqlStatement() { sqlite3_finalize(_statement); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    /// The text must outlive the statement.
    SqlStatement& Bind(int parameter, const std::string& text) {
        if (sqlite3_bind_text64(_statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) !=
            SQLITE_OK)
            ThrowStoreError(_database);
        return *this;
    }

    /// Whether there is a row to read.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) ThrowStoreError(_database);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        // An SQL NULL arrives as a null pointer and is read as empty. Passing the byte count keeps
        // zero bytes inside a value.
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
    }

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

void ExecuteSql(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) ThrowStoreError(database);
}

} // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file)
    : _file(std::move(file)), _database(nullptr, sqlite3_close) {
    try {
        // Only damage leads to a second try. Whatever that try throws leaves the constructor.
        Open();
    } catch (const DamagedStoreError& error) {
        Log::Error(error.what());
        MoveAside();
        Open();
    }
}

void SqliteSettingsStore::Open() {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(_file.c_str(), &database);
    // SQLite can hand out a connection even when opening fails, so it is owned before the result
    // is checked.
    _database.reset(database);
    if (opened != SQLITE_OK || sqlite3_db_readonly(database, "main"))
        throw IoError(Format("Cannot use the settings in '{0}': the file cannot be written", _file.string()));
    // Waits up to 250 ms for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(database, 250);

    // Closing would fold the journal into the file, which must not happen to a file that turns out damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A sound file gives the single row "ok". The statement ends with this `if`, also when it
    // throws, because sqlite3_close refuses a connection with unfinished statements.
    if (SqlStatement check(database, "PRAGMA quick_check(1)"); !check.Step() || check.Text(0) != "ok")
        throw DamagedStoreError(Format("Cannot use the settings in '{0}': the file is damaged", _file.string()));
    ExecuteSql(database,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
               "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // Drops rows that a failed first try may have loaded.
    _values.clear();
    for (SqlStatement rows(database, "SELECT key, value FROM settings"); rows.Step();)
        _values[rows.Text(0)] = rows.Text(1);
    // Reached only after every row was read, so a connection that failed earlier still closes
    // without touching the file.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqliteSettingsStore::MoveAside() {
    // The connection must be closed before its files are renamed.
    _database.reset();
    const auto file = _file.string();
    auto aside = file + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) aside = Format("{0}.damaged-{1}", file, number);
    // The journal keeps its suffix after the new name, so SQLite can still match it to the file.
    // The main file goes last, so an interruption cannot leave an old journal beside a new
    // database.
    for (const char* suffix : {"-wal", "-shm", ""})
        if (std::filesystem::exists(file + suffix)) std::filesystem::rename(file + suffix, aside + suffix);
    Log::Error(Format("The damaged file is kept as '{0}', and the game starts anew.", aside));
}

std::optional<std::string> SqliteSettingsStore::Get(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void SqliteSettingsStore::Set(std::string_view key, std::string value) {
    _values[std::string(key)] = std::move(value);
    // A key set twice before a flush is written once, with its last value.
    _unflushed.emplace(key);
}

void SqliteSettingsStore::Flush() {
    if (_unflushed.empty()) return;
    auto* database = _database.get();
    try {
        // Takes the write lock at once, so a busy database fails here and not halfway through.
        ExecuteSql(database, "BEGIN IMMEDIATE");
        for (const auto& key : _unflushed) {
            SqlStatement write(database, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
            write.Bind(1, key).Bind(2, _values.at(key)).Step();
        }
        ExecuteSql(database, "COMMIT");
    } catch (...) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Cleared only after the commit, so a failed flush keeps its keys for the next one.
    _unflushed.clear();
}

} // namespace wardwell
