#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/Files.h"
#include "platform/common/SqlitePreferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Lets no file of this process grow beyond a few pages.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{64 << 10, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

struct Store : testing::Test {
    std::unique_ptr<Preferences> Open() { return OpenSqlitePreferences(folder.Path()); }

    Testing::LogCapture log;
    Testing::TempFolder folder;
};

TEST_F(Store, KeepsWhatWasCommittedAndNothingElse) {
    const std::string awkward("'); DROP TABLE prefs; --\0\xff", 26);
    {
        const auto store = Open();
        store->SetString(awkward, awkward);
        store->SetString("number", "007");
        store->SetString("gone", "soon");
        store->Commit();
        store->DeleteKey("gone");
        store->DeleteKey("number");
        store->SetString("number", "007");
        store->Commit();
        store->SetString("number", "8");
        EXPECT_EQ(store->GetString("number"), "8");
    }
    EXPECT_EQ(Open()->Committed(), (Preferences::Values{{awkward, awkward}, {"number", "007"}}));
}

TEST_F(Store, SalvagesWhatStillReadsOfADamagedFileAndKeepsTheFileAside) {
    const Preferences::Values saved{{"coins", "450"}, {"diary", std::string(50'000, 'x')}, {"level", "3"}};
    const auto pageOf = [&](std::string_view what) {
        SQLite::Database database((folder.Path() / "prefs.db").string());
        return database.execAndGet(fmt::format("SELECT rootpage FROM sqlite_master WHERE {}", what)).getInt();
    };
    const auto spoil = [&](int page, char with) {
        std::string bytes = Files::Read(folder.Path() / "prefs.db");
        const std::size_t pageSize = 4096;
        bytes.replace((page - 1) * pageSize, pageSize, pageSize, with);
        return bytes;
    };
    struct Case {
        std::string name;
        std::function<std::string()> damage;
        std::size_t kept;
        std::string told;
    };
    const Case cases[] = {
        {"the index of keys", [&] { return spoil(pageOf("type = 'index'"), '\7'); }, saved.size(), ""},
        {"random bytes", [] { return std::string(500, '?'); }, 0, "starts again"},
        {"the table of values", [&] { return spoil(pageOf("name = 'prefs'"), '\7'); }, 0, "starts again"},
    };
    int number = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::filesystem::remove(folder.Path() / "prefs.db");
        {
            const auto store = Open();
            for (const auto& [key, value] : saved)
                store->SetString(key, value);
            store->Commit();
        }
        const std::string damaged = each.damage();
        folder.Write("prefs.db", damaged);
        const auto store = Open();
        EXPECT_EQ(store->Committed().size(), each.kept);
        if (each.kept == saved.size())
            EXPECT_EQ(store->Committed(), saved);
        ASSERT_EQ(store->notices.size(), each.told.empty() ? 0u : 1u);
        if (!each.told.empty())
            EXPECT_THAT(store->notices[0].text, HasSubstr(each.told));
        EXPECT_FALSE(store->IsRefused());
        EXPECT_TRUE(Files::Read(folder.Path() / fmt::format("prefs.db.unreadable-{}", ++number)) == damaged);
        store->SetString("coins", "900");
        store->Commit();
    }
    EXPECT_EQ(log.Count("The saved game was damaged"), 3);
}

/// Runs `check` in a child process, as another user when this one is root, whose rights bind it.
void InAChild(const std::function<bool()>& check) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const uid_t nobody = 65534;
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(Store, LeavesAFileThatCannotBeOpenedAsItIsAndSaysWhy) {
    {
        const auto store = Open();
        store->SetString("coins", "450");
        store->Commit();
    }
    using std::filesystem::perms;
    const std::filesystem::path file = folder.Path() / "prefs.db";
    const std::string saved = Files::Read(file);
    struct Case {
        std::string name;
        std::string bytes;
        perms rights;
        std::function<void()> trouble;
        std::string told;
    };
    const Case cases[] = {
        {"no right to read it", saved, perms::none, [] {}, "not allowed"},
        {"too few descriptors", saved, perms::all,
         [&] {
             // The sanitizers need descriptors of their own the first time they check a type, so the child meets a
             // refusal once before. Then all but one are taken: the folder's lock gets that, and the file none.
             OpenSqlitePreferences(file);
             const rlimit few{64, 64};
             setrlimit(RLIMIT_NOFILE, &few);
             int last = -1;
             for (int each = 0; (each = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
                 last = each;
             close(last);
         },
         "Too many things are open"},
        {"damaged, with no room to mend it", std::string(500, '?'), perms::all,
         [] {
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit none{0, 0};
             setrlimit(RLIMIT_FSIZE, &none);
         },
         "cannot be opened"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        permissions(file, perms::owner_read | perms::owner_write);
        folder.Write("prefs.db", each.bytes);
        permissions(folder.Path(), perms::all);
        permissions(file, each.rights);
        InAChild([&] {
            each.trouble();
            const auto store = Open();
            return store->IsRefused() && store->Committed().empty() &&
                   store->notices.at(0).text.find(each.told) != std::string::npos;
        });
        EXPECT_TRUE(Files::Read(file) == each.bytes);
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
    }

    // A pipe would hold the open for ever.
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_TRUE(Open()->IsRefused());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("not a regular file")));
}

/// Whether that thread of this process is asleep in the kernel, as a wait between tries is.
bool IsAsleep(pid_t thread) {
    std::ifstream calls(fmt::format("/proc/self/task/{}/syscall", thread));
    long call = -1;
    calls >> call;
    return call == SYS_nanosleep || call == SYS_clock_nanosleep;
}

TEST_F(Store, ASaveWaitsForAnotherWriterToFinish) {
    const auto store = Open();
    store->SetString("coins", "450");
    SQLite::Database other((folder.Path() / "prefs.db").string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    std::atomic<pid_t> saver = 0;
    auto saving = std::async(std::launch::async, [&] {
        saver = gettid();
        store->Commit();
    });
    // The other lets go only once the save is waiting for it, or has given up.
    while (saving.wait_for(std::chrono::seconds(0)) != std::future_status::ready && !(saver && IsAsleep(saver)))
        std::this_thread::yield();
    other.exec("COMMIT");
    EXPECT_NO_THROW(saving.get());
    EXPECT_EQ(store->Committed().at("coins"), "450");
}

TEST_F(Store, AFailedCommitThrowsChangesNothingAndCanBeRepeated) {
    for (const bool repeated : {false, true}) {
        auto store = Open();
        store->SetString("coins", "5");
        store->SetString("diary", std::string(200'000, 'x'));
        {
            const FullDisk full;
            for (int attempt = 0; attempt < 2; ++attempt)
                EXPECT_THAT([&] { store->Commit(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot save")));
        }
        // Told once, however often it fails.
        ASSERT_EQ(store->notices.size(), 1u);
        EXPECT_THAT(store->notices[0].text, HasSubstr("cannot be saved"));
        EXPECT_FALSE(store->IsRefused());
        if (repeated)
            store->Commit();
        store.reset();
        EXPECT_EQ(Open()->Committed().size(), repeated ? 2u : 0u);
    }
}

TEST_F(Store, RefusesASecondCopyAndAFolderThatIsNone) {
    const auto first = Open();
    const std::pair<std::unique_ptr<Preferences>, std::string> refused[] = {
        {Open(), "already open"}, {OpenSqlitePreferences(folder.Write("file", "")), "cannot open its folder"}};
    for (const auto& [store, told] : refused) {
        EXPECT_TRUE(store->IsRefused());
        EXPECT_THAT(store->notices.at(0).text, HasSubstr(told));
    }
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(HasSubstr("Another copy"), HasSubstr("Cannot use the data folder")));
}

} // namespace
} // namespace Platform
