#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "platform/settings_store.h"

struct sqlite3;

namespace wardwell {

/// Settings in one SQLite table, read whole when the store opens.
class SqliteSettingsStore final : public ISettingsStore {
public:
    /// A damaged file is moved aside, and the store starts empty.
    explicit SqliteSettingsStore(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string value) override;
    void Flush() override;
    std::string Location() const override { return _file.string(); }

private:
    void Open();
    void MoveAside();

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::map<std::string, std::string, std::less<>> _values;
    std::set<std::string> _unflushed;
};

} // namespace wardwell
