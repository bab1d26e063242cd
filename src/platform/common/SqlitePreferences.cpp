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

/// Why the file could not be used, for a child. The details go to the terminal.
struct Refusal : std::runtime_error {
    Refusal(const std::string& details, std::string forPlayer)
        : std::runtime_error(details), forPlayer(std::move(forPlayer)) {}

    std::string forPlayer;
};

constexpr std::string_view cannotOpen =
    "Your saved game cannot be opened, so the game stops here to keep it safe. Ask a grown-up for help.";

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
            throw Refusal(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()),
                          "The game cannot open its folder, so it cannot keep your game. Ask a grown-up for help.");
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw Refusal(fmt::format("Another copy of the game is using the data folder {}", folder.string()),
                          "The game is already open in another window. Play there!");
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

constexpr int busyMilliseconds = 3000;

using Notice = Preferences::Notice;

struct Opened {
    SQLite::Database database;
    Preferences::Values values;
    std::vector<Notice> notices;
};

SQLite::Database Connect(const fs::path& file, int flags = SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    // A special file would hang the open or be written over; sqlite follows links by itself.
    if (std::error_code error; fs::exists(file, error) && !fs::is_regular_file(file, error))
        throw SQLite::Exception(fmt::format("{} is not a regular file", file.string()), SQLITE_CANTOPEN);
    return {file.string(), flags, busyMilliseconds};
}

Opened Open(const fs::path& file) {
    Opened opened{Connect(file)};
    if (opened.database.execAndGet("PRAGMA quick_check(1)").getString() != "ok")
        throw SQLite::Exception("the file is damaged", SQLITE_CORRUPT);
    opened.database.exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    for (SQLite::Statement rows(opened.database, "SELECT key, value FROM prefs"); rows.executeStep();)
        opened.values.emplace(rows.getColumn(0).getString(), rows.getColumn(1).getString());
    return opened;
}

/// Only a file that opens and then reads wrong is damaged. One that cannot be opened at all (rights, descriptors,
/// locks) may be perfectly good, and is left alone.
bool IsFaultOfTheFile(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

std::string ForPlayer(const SQLite::Exception& error) {
    switch (error.getErrorCode()) {
    case SQLITE_FULL:
        return "Your game cannot be saved: the disk is full. Ask a grown-up to make some room. The game will try again.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "Your game cannot be saved: another program is using it. The game will try again.";
    default:
        return "Your game cannot be saved: its folder cannot be written. Ask a grown-up for help. The game will try "
               "again.";
    }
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

/// Every row that still reads, in order until the first that does not. The table's own pages hold them all, so a
/// damaged index costs nothing.
std::pair<Preferences::Values, bool> ReadWhatReads(const fs::path& file) {
    Preferences::Values values;
    try {
        SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
        for (SQLite::Statement rows(database, "SELECT key, value FROM prefs"); rows.executeStep();)
            values.emplace(rows.getColumn(0).getString(), rows.getColumn(1).getString());
        return {std::move(values), true};
    } catch (const SQLite::Exception& error) {
        Log::Warning(fmt::format("Part of {} cannot be read: {}", file.string(), error.what()));
        return {std::move(values), false};
    }
}

Opened Salvage(const fs::path& file, const SQLite::Exception& damage) {
    const fs::path aside = SetAside(file);
    auto [values, isWhole] = ReadWhatReads(aside);
    Opened opened = Open(file);
    SQLite::Transaction transaction(opened.database);
    for (const auto& [key, value] : values) {
        SQLite::Statement insert(opened.database, "INSERT INTO prefs(key, value) VALUES(?, ?)");
        insert.bind(1, key);
        insert.bind(2, value);
        insert.exec();
    }
    transaction.commit();
    Log::Warning(fmt::format("The saved game was damaged ({}). It is kept as {}; {} of its entries were saved{}.",
                             damage.what(), aside.string(), values.size(), isWhole ? ", which is all" : ""));
    if (values.empty())
        opened.notices.push_back({"Your saved game was damaged and could not be read, so the game starts again. "
                                  "Sorry!"});
    else if (!isWhole)
        opened.notices.push_back({"A part of your saved game was damaged and could not be read. The rest is safe."});
    opened.values = std::move(values);
    return opened;
}

Opened OpenOrSalvage(const fs::path& file) {
    try {
        return Open(file);
    } catch (const SQLite::Exception& error) {
        if (!IsFaultOfTheFile(error) || !fs::exists(file)) {
            const bool isBusy = error.getErrorCode() == SQLITE_BUSY || error.getErrorCode() == SQLITE_LOCKED;
            throw Refusal(fmt::format("Cannot open {}: {}", file.string(), error.what()),
                          isBusy ? "Your saved game is being used by another program. Close it, then start the game "
                                   "again."
                                 : std::string(cannotOpen));
        }
        try {
            return Salvage(file, error);
        } catch (const std::exception& failure) {
            throw Refusal(fmt::format("Cannot mend {}: {}", file.string(), failure.what()), std::string(cannotOpen));
        }
    }
}

class SqlitePreferences final : public Preferences {
public:
    SqlitePreferences(FolderLock lock, Opened opened)
        : Preferences(std::move(opened.values), std::move(opened.notices)), lock(std::move(lock)),
          database(std::move(opened.database)) {}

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
            throw Failure(fmt::format("Cannot save to {}: {}", database.getFilename(), error.what()), ForPlayer(error));
        }
    }

    FolderLock lock;
    SQLite::Database database;
};

} // namespace

std::unique_ptr<Preferences> OpenSqlitePreferences(const fs::path& dataFolder) {
    try {
        FolderLock lock(dataFolder);
        return std::make_unique<SqlitePreferences>(std::move(lock), OpenOrSalvage(dataFolder / "prefs.db"));
    } catch (const Refusal& refusal) {
        Log::Error(refusal.what());
        return std::make_unique<Preferences>(Preferences::Values{},
                                             std::vector<Notice>{{refusal.forPlayer, /*isRefusal=*/true}});
    }
}

} // namespace Platform
