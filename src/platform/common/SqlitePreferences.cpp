#include "platform/common/SqlitePreferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <set>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

using Failure = Preferences::Failure;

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
            throw Failure(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()),
                          "The game cannot open its folder, so it cannot keep your game. Ask a grown-up for help.");
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw Failure(fmt::format("Another copy of the game is using the data folder {}", folder.string()),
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

/// Opening the file first ourselves tells why it cannot be used, and never waits: a pipe would hold sqlite's open
/// for ever. Reading is enough, since one that cannot be written still plays and only its saves fail.
void CheckUsable(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int error = descriptor < 0 ? errno : 0;
    struct stat status{};
    const bool isRegular = descriptor < 0 || (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode));
    if (descriptor >= 0)
        close(descriptor);
    const auto refuse = [&](std::string_view why, std::string_view forPlayer) {
        throw Failure(fmt::format("Cannot open {}: {}", file.string(), why), std::string(forPlayer));
    };
    if (!isRegular)
        refuse("it is not a regular file", cannotOpen);
    switch (error) {
    case 0:
    case ENOENT:
        return;
    case EACCES:
    case EPERM:
        return refuse(std::strerror(error),
                      "The game is not allowed to open your saved game. Ask a grown-up for help.");
    case EMFILE:
    case ENFILE:
        return refuse(std::strerror(error), "Too many things are open on this computer. Close some of them, then start "
                                            "the game again.");
    default:
        return refuse(std::strerror(error), cannotOpen);
    }
}

SQLite::Database Connect(const fs::path& file) {
    CheckUsable(file);
    return {file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyMilliseconds};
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

/// The store's handle is read-only when the file could not be opened for writing. Unless the folder cannot be written
/// either, it is then the file that is at fault.
bool IsFaultOfTheFileItself(SQLite::Database& database) {
    return sqlite3_db_readonly(database.getHandle(), "main") == 1 &&
           access(fs::path(database.getFilename()).parent_path().c_str(), W_OK) == 0;
}

std::string ForPlayer(const SQLite::Exception& error, SQLite::Database& database) {
    switch (error.getErrorCode()) {
    case SQLITE_FULL:
        return "Your game cannot be saved: the disk is full. Ask a grown-up to make some room. The game will try "
               "again.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "Your game cannot be saved: another program is using it. The game will try again.";
    default:
        if (IsFaultOfTheFileItself(database))
            return "Your game cannot be saved: its file cannot be written. Ask a grown-up for help. The game will try "
                   "again.";
        return "Your game cannot be saved: its folder cannot be written. Ask a grown-up for help. The game will try "
               "again.";
    }
}

/// Under a name of its own beside the file, by a second link to it, so that the file stays where it is until its
/// mended copy takes its place. A salvage cut short may have linked it aside already.
fs::path SetAside(const fs::path& file) {
    fs::path name;
    for (int number = 1;; ++number) {
        name = fmt::format("{}.unreadable-{}", file.string(), number);
        if (!fs::exists(name)) {
            std::error_code error;
            fs::create_hard_link(file, name, error);
            // A filesystem without hard links gets a copy, which leaves the file in place just as well.
            if (error == std::errc::operation_not_permitted || error == std::errc::operation_not_supported)
                fs::copy_file(file, name);
            else if (error)
                throw fs::filesystem_error("Cannot set the saved game aside", file, name, error);
            break;
        }
        if (fs::equivalent(file, name))
            break;
    }
    // Left beside the mended copy, it would be taken for that one's own and played back into it.
    if (const fs::path journal = file.string() + "-journal"; fs::exists(journal))
        fs::rename(journal, name.string() + "-journal");
    return name;
}

/// Every row that still reads. Each row is read on its own, so a spoilt page costs only the rows that it holds. The
/// rows are found through the table and through the index of keys, so a damaged one of the two costs nothing.
std::pair<Preferences::Values, bool> ReadWhatReads(const fs::path& file) {
    Preferences::Values values;
    bool isFound = false;
    bool isWhole = true;
    const auto warn = [&](const SQLite::Exception& error) {
        Log::Warning(fmt::format("Part of {} cannot be read: {}", file.string(), error.what()));
    };
    try {
        SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
        std::set<std::int64_t> rows;
        for (const char* listing :
             {"SELECT rowid FROM prefs NOT INDEXED", "SELECT rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1"}) {
            try {
                for (SQLite::Statement found(database, listing); found.executeStep();)
                    rows.insert(found.getColumn(0).getInt64());
                isFound = true;
            } catch (const SQLite::Exception& error) {
                warn(error);
            }
        }
        SQLite::Statement row(database, "SELECT key, value FROM prefs WHERE rowid = ?");
        for (const std::int64_t each : rows) {
            try {
                // Which would throw again what the last row failed with.
                row.tryReset();
                row.bind(1, each);
                // A row that a damaged index names and the table has not is no row at all.
                if (row.executeStep())
                    values.emplace(row.getColumn(0).getString(), row.getColumn(1).getString());
            } catch (const SQLite::Exception& error) {
                warn(error);
                isWhole = false;
            }
        }
    } catch (const SQLite::Exception& error) {
        warn(error);
        isWhole = false;
    }
    return {std::move(values), isFound && isWhole};
}

/// The rows go into a fresh file beside the damaged one, which is linked aside once they are all there, and the fresh
/// one then takes its place in one step. Cut short anywhere, it leaves the damaged file or its mended copy in place,
/// and the next start finds the damage again or plays on.
Opened Salvage(const fs::path& file, const SQLite::Exception& damage) {
    auto [values, isWhole] = ReadWhatReads(file);
    const fs::path mended = file.string() + ".mended";
    fs::path aside;
    try {
        fs::remove(mended);
        fs::remove(mended.string() + "-journal");
        {
            Opened fresh = Open(mended);
            SQLite::Transaction transaction(fresh.database);
            SQLite::Statement insert(fresh.database, "INSERT INTO prefs(key, value) VALUES(?, ?)");
            for (const auto& [key, value] : values) {
                insert.bind(1, key);
                insert.bind(2, value);
                insert.exec();
                insert.reset();
            }
            transaction.commit();
        }
        aside = SetAside(file);
        fs::rename(mended, file);
    } catch (const std::exception& failure) {
        std::error_code ignored;
        fs::remove(mended, ignored);
        throw Failure(fmt::format("Cannot mend {}: {}", file.string(), failure.what()), std::string(cannotOpen));
    }
    Opened opened = Open(file);
    Log::Warning(fmt::format("The saved game was damaged ({}). It is kept as {}; {} of its entries were saved{}.",
                             damage.what(), aside.string(), values.size(), isWhole ? ", which is all" : ""));
    if (values.empty())
        opened.notices.push_back({"Your saved game was damaged and could not be read, so the game starts again. "
                                  "Sorry!"});
    else if (!isWhole)
        opened.notices.push_back({"A part of your saved game was damaged and could not be read. The rest is safe."});
    return opened;
}

Opened OpenOrSalvage(const fs::path& file) {
    try {
        return Open(file);
    } catch (const SQLite::Exception& error) {
        if (IsFaultOfTheFile(error) && fs::exists(file))
            return Salvage(file, error);
        const bool isBusy = error.getErrorCode() == SQLITE_BUSY || error.getErrorCode() == SQLITE_LOCKED;
        throw Failure(fmt::format("Cannot open {}: {}", file.string(), error.what()),
                      isBusy ? "Your saved game is being used by another program. Close it, then start the game again."
                             : std::string(cannotOpen));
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
            // SQLite keeps the handle read-only that it opened so when the file could not be written, even once it can.
            if (sqlite3_db_readonly(database.getHandle(), "main") == 1)
                database = Connect(database.getFilename());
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
            throw Failure(fmt::format("Cannot save to {}: {}", database.getFilename(), error.what()),
                          ForPlayer(error, database));
        }
    }

    FolderLock lock;
    SQLite::Database database;
};

std::unique_ptr<Preferences> Refused(std::string_view details, std::string forPlayer) {
    Log::Error(details);
    return std::make_unique<Preferences>(Preferences::Values{},
                                         std::vector<Notice>{{std::move(forPlayer), /*isRefusal=*/true}});
}

} // namespace

std::unique_ptr<Preferences> OpenSqlitePreferences(const fs::path& dataFolder) {
    try {
        FolderLock lock(dataFolder);
        return std::make_unique<SqlitePreferences>(std::move(lock), OpenOrSalvage(dataFolder / "prefs.db"));
    } catch (const Failure& refusal) {
        return Refused(refusal.what(), refusal.forPlayer);
    } catch (const std::exception& error) {
        return Refused(fmt::format("Cannot open the saved game in {}: {}", dataFolder.string(), error.what()),
                       std::string(cannotOpen));
    }
}

} // namespace Platform
