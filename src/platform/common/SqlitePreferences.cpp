#include "platform/common/SqlitePreferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

/// The kernel drops the lock with the process, so a crash leaves nothing stale behind.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (!error)
            descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (!error && descriptor < 0)
            error.assign(errno, std::generic_category());
        if (error)
            throw std::runtime_error(
                fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw std::runtime_error(
                fmt::format("Another copy of the game is using the data folder {}", folder.string()));
        }
    }
    FolderLock(FolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    ~FolderLock() {
        if (descriptor >= 0)
            close(descriptor);
    }

private:
    int descriptor = -1;
};

struct Opened {
    SQLite::Database database;
    Preferences::Values values;
};

Opened Open(const fs::path& file) {
    Opened opened{SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)};
    if (opened.database.execAndGet("PRAGMA quick_check(1)").getString() != "ok")
        throw SQLite::Exception("the file is damaged", SQLITE_CORRUPT);
    opened.database.exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    for (SQLite::Statement rows(opened.database, "SELECT key, value FROM prefs"); rows.executeStep();)
        opened.values.emplace(rows.getColumn(0).getString(), rows.getColumn(1).getString());
    return opened;
}

/// A busy or full disk passes, and must not cost the player her diary.
bool IsFaultOfTheFile(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
}

fs::path SetAside(const fs::path& file) {
    std::string name;
    int number = 0;
    do
        name = fmt::format("{}.unreadable-{}", file.string(), ++number);
    while (fs::exists(name));
    fs::rename(file, name);
    if (const std::string journal = file.string() + "-journal"; fs::exists(journal))
        fs::rename(journal, name + "-journal");
    return name;
}

Opened OpenOrStartFresh(const fs::path& file) {
    try {
        return Open(file);
    } catch (const SQLite::Exception& error) {
        if (!IsFaultOfTheFile(error) || !fs::exists(file))
            throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
        Log::Warning(fmt::format("The saved game is unreadable ({}). It is kept as {}; starting fresh.", error.what(),
                                 SetAside(file).string()));
    }
    return Open(file);
}

class SqlitePreferences final : public Preferences {
public:
    SqlitePreferences(FolderLock lock, Opened opened)
        : Preferences(std::move(opened.values)), lock(std::move(lock)), database(std::move(opened.database)) {}

private:
    void Store(const Changes& changes) override {
        try {
            SQLite::Transaction transaction(database);
            for (const auto& [key, value] : changes) {
                SQLite::Statement statement(database, value ? "REPLACE INTO prefs(key, value) VALUES(?, ?)"
                                                            : "DELETE FROM prefs WHERE key = ?");
                statement.bind(1, key);
                if (value)
                    statement.bind(2, *value);
                statement.exec();
            }
            transaction.commit();
        } catch (const SQLite::Exception& error) {
            throw std::runtime_error(fmt::format("Cannot save to {}: {}", database.getFilename(), error.what()));
        }
    }

    FolderLock lock;
    SQLite::Database database;
};

} // namespace

std::unique_ptr<Preferences> OpenSqlitePreferences(const fs::path& dataFolder) {
    FolderLock lock(dataFolder);
    return std::make_unique<SqlitePreferences>(std::move(lock), OpenOrStartFresh(dataFolder / "prefs.db"));
}

} // namespace Platform
