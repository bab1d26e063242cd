/*
 * Runs the SQLite-backed preferences against real files in a temporary folder, and against the
 * troubles such files meet: damage, a kill between two changes, refused system calls, missing
 * rights, a full disk and a second writer. Tests save through the fixture, let go of the store,
 * alter the file or the process, then open the folder again and compare what is committed. A store
 * holds its folder while it lives, so it has to be destroyed before the next one opens. Whatever a
 * process cannot take back, such as a system call filter or a changed user, happens in a forked
 * child that answers by its exit status.
 */
#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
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
        // Only the soft limit falls, to 64 KiB or 16 pages of 4,096 bytes. The hard limit stays as
        // it was, so the destructor can raise the soft one again without special rights.
        const rlimit limit{64 << 10, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes back before the handler does, so that no write in between can meet the
        // low limit with the signal live again.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Member initialisers run before the constructor's body, so the signal is already ignored when
    // the limit falls. A write beyond the limit then fails with EFBIG; by default the signal would
    // end the process.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// A long row first, whose value runs on over pages of its own, and two short ones.
const Preferences::Values saved{{"album", std::string(50'000, 'x')}, {"coins", "450"}, {"level", "3"}};
/// What still reads of it when the album's value cannot.
const Preferences::Values salvaged{{"coins", "450"}, {"level", "3"}};

/// The file with one of the album's own pages spoilt.
std::string SpoiltAlbum(std::string bytes) {
    constexpr std::size_t pageSize = 4096;
    // A value of 50,000 bytes does not fit a page of 4,096, so SQLite chains it over pages that
    // hold 4,092 bytes each after a link of four. A page passes when nothing but 'x' follows its
    // link. If the search finds no other byte up to the end of the file it gives npos, which is
    // larger than any offset and passes too.
    for (std::size_t page = 0; page + pageSize <= bytes.size(); page += pageSize) {
        // Such a page starts with the number of the next one.
        if (bytes.find_first_not_of('x', page + 4) >= page + pageSize) {
            // The link goes with the rest: four bytes of 7 read as page 117,901,063, far beyond
            // the end of this file, so the value cannot be followed. The two short rows do not lie
            // on this page and stay readable.
            bytes.replace(page, pageSize, pageSize, '\7');
            return bytes;
        }
    }
    throw std::logic_error("The album has no page of its own");
}

struct Store : testing::Test {
    std::unique_ptr<Preferences> Open() { return OpenSqlitePreferences(folder.Path()); }
    // The store is destroyed on return, so the caller may read, replace or reopen the file
    // straight away.
    void Save(const Preferences::Values& values) {
        const auto store = Open();
        for (const auto& [key, value] : values)
            store->SetString(key, value);
        store->Commit();
    }

    Testing::LogCapture log;
    Testing::TempFolder folder;
};

TEST_F(Store, KeepsWhatWasCommittedAndNothingElse) {
    // The explicit length of 26 keeps the zero byte and the 0xff behind it; built from the literal
    // alone, the string would end after the 24 characters before them.
    const std::string awkward("'); DROP TABLE prefs; --\0\xff", 26);
    {
        const auto store = Open();
        store->SetString(awkward, awkward);
        store->SetString("number", "007");
        store->SetString("gone", "soon");
        store->Commit();
        // Both keys are already in the file. One is deleted for good, the other deleted and set
        // again within the same commit, where the later call has to win.
        store->DeleteKey("gone");
        store->DeleteKey("number");
        store->SetString("number", "007");
        store->Commit();
        // Readable at once through this store but never committed, so after reopening the value
        // must be "007" again.
        store->SetString("number", "8");
        EXPECT_EQ(store->GetString("number"), "8");
    }
    EXPECT_EQ(Open()->Committed(), (Preferences::Values{{awkward, awkward}, {"number", "007"}}));
}

TEST_F(Store, SalvagesWhatStillReadsOfADamagedFileAndKeepsTheFileAside) {
    const auto pageOf = [&](std::string_view what) {
        SQLite::Database database((folder.Path() / "prefs.db").string());
        return database.execAndGet(fmt::format("SELECT rootpage FROM sqlite_master WHERE {}", what)).getInt();
    };
    const auto spoil = [&](int page, char with) {
        std::string bytes = Files::Read(folder.Path() / "prefs.db");
        // SQLite numbers its pages from 1, so page 3 starts at byte 8,192. The file is read only
        // after `pageOf` has closed its own connection, since that call is evaluated as an
        // argument.
        const std::size_t pageSize = 4096;
        bytes.replace((page - 1) * pageSize, pageSize, pageSize, with);
        return bytes;
    };
    // `kept` is what must survive the damage. `told` is a part of the single notice expected, or
    // empty where the player is to be told nothing.
    struct Case {
        std::string name;
        std::function<std::string()> damage;
        Preferences::Values kept;
        std::string told;
    };
    // The index only repeats what the table holds, so its loss costs no value and brings no
    // notice. The file is still set aside and logged as damaged, like the others.
    const Case cases[] = {
        {"the index of keys", [&] { return spoil(pageOf("type = 'index'"), '\7'); }, saved, ""},
        {"random bytes", [] { return std::string(500, '?'); }, {}, "starts again"},
        {"the table of values", [&] { return spoil(pageOf("name = 'prefs'"), '\7'); }, {}, "starts again"},
        {"a page of the first value",
         [&] { return SpoiltAlbum(Files::Read(folder.Path() / "prefs.db")); },
         {{"coins", "450"}, {"level", "3"}},
         "A part of your saved game"},
    };
    int number = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Files set aside in earlier rounds stay in the folder, so the four cases must end up as
        // prefs.db.unreadable-1 to -4, none replacing another.
        std::filesystem::remove(folder.Path() / "prefs.db");
        Save(saved);
        const std::string damaged = each.damage();
        folder.Write("prefs.db", damaged);
        const auto store = Open();
        EXPECT_EQ(store->Committed(), each.kept);
        ASSERT_EQ(store->notices.size(), each.told.empty() ? 0u : 1u);
        if (!each.told.empty())
            EXPECT_THAT(store->notices[0].text, HasSubstr(each.told));
        EXPECT_FALSE(store->IsRefused());
        EXPECT_TRUE(Files::Read(folder.Path() / fmt::format("prefs.db.unreadable-{}", ++number)) == damaged);
        // The mended store has to take a new save as well; a commit that throws here fails the
        // test.
        store->SetString("coins", "900");
        store->Commit();
    }
    EXPECT_EQ(log.Count("The saved game was damaged"), std::ssize(cases));
}

/// Runs `check` in a child process, as another user when this one is root and `asAnotherUser`, whose rights bind it.
void InAChild(const std::function<bool()>& check, bool asAnotherUser = true) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const uid_t nobody = 65534;
        // The group goes first, because a process that has given up root may no longer change it.
        // Root passes over file permissions, so without this step the tests about missing rights
        // would prove nothing.
        if (asAnotherUser && geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(2);
        // The child leaves by _exit so that it never returns into the test, whose fixture it
        // shares a copy of. Code 1 means the check was false, 2 that the user could not be
        // changed, 3 that the filter could not be set and 4 that something was thrown.
        try {
            _exit(check() ? 0 : 1);
        } catch (...) {
            _exit(4);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The number printed is the raw wait status, with the exit code in its second byte: code 1
    // shows as 256, code 4 as 1024.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

/// Every call by which a process changes a file or a folder.
std::vector<long> ChangesToFiles() {
    // Some architectures, arm64 among them, have only the forms that end in "at". Where the older
    // ones exist too, the C library may use either, so both are listed.
    return {
#ifdef SYS_rename
        SYS_rename,   SYS_link,      SYS_unlink,   SYS_mkdir,
#endif
        SYS_renameat, SYS_renameat2, SYS_linkat,   SYS_unlinkat,  SYS_mkdirat,   SYS_write, SYS_writev,
        SYS_pwrite64, SYS_pwritev,   SYS_pwritev2, SYS_ftruncate, SYS_fallocate, SYS_fsync, SYS_fdatasync,
    };
}

/// From now on, each of `calls` made by this process gets `action`.
void Filter(const std::vector<long>& calls, std::uint32_t action) {
    std::vector<sock_filter> program{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const long call : calls) {
        // On a match the jump skips nothing and the next instruction returns `action`; otherwise
        // it skips that one and goes on to the next comparison. Two calls make a program of six
        // instructions: the load, two pairs and the final allow.
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, action));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // Without root the kernel takes a filter only after PR_SET_NO_NEW_PRIVS. Neither setting can
    // be undone, so this may be called only in a child process.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        _exit(3);
}

/// Runs `run` in a child process that is killed, as by a crash or a power cut, just before its `cut`th change to a
/// file. False when it ended before that.
bool IsCut(const std::function<void()>& run, int cut) {
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        // The child stops here until its parent has set the trace options. If it filtered itself
        // earlier, the traced calls would fail with ENOSYS, since no tracer would be asking for
        // them.
        raise(SIGSTOP);
        Filter(ChangesToFiles(), SECCOMP_RET_TRACE);
        run();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESECCOMP | PTRACE_O_EXITKILL);
    for (int changes = 0;;) {
        ptrace(PTRACE_CONT, child, nullptr, nullptr);
        waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            return false;
        }
        // The kernel reports this stop before the call takes effect. A kill here therefore leaves
        // the file as the first `cut` - 1 changes made it. Other stops are passed over without
        // being counted.
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_SECCOMP << 8)) && ++changes == cut) {
            kill(child, SIGKILL);
            // Waiting for the end makes sure that the child's locks and descriptors are gone
            // before the caller opens the same folder.
            waitpid(child, &status, 0);
            return true;
        }
    }
}

TEST_F(Store, ASalvageCutShortAtAnyStepLosesNothing) {
    Save(saved);
    const std::string damaged = SpoiltAlbum(Files::Read(folder.Path() / "prefs.db"));
    int cut = 1;
    // Each round kills the salvage one change later than the last. The loop ends after the round
    // in which it ran to its end, and that result is checked too.
    for (bool isCut = true; isCut; ++cut) {
        SCOPED_TRACE(cut);
        std::filesystem::remove_all(folder.Path());
        folder.Write("prefs.db", damaged);
        isCut = IsCut([&] { Open(); }, cut);
        const auto store = Open();
        EXPECT_EQ(store->Committed(), salvaged);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.db.mended"));
        EXPECT_TRUE(Files::Read(folder.Path() / "prefs.db.unreadable-1") == damaged);
        // Each round starts from the damaged file alone, so a second one set aside would mean that
        // the salvage after the kill had repeated a step already done.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.db.unreadable-2"));
        if (HasFailure())
            break;
    }
    // With n changes the loop leaves `cut` at n + 2, so this asks for at least four changes. If
    // the filter caught nothing, `cut` would end at 2 and the test would have shown nothing.
    EXPECT_GT(cut, 5);
}

TEST_F(Store, ASalvageThatAFolderRefusesLeavesTheFileAsItIsAndSaysSo) {
    Save(saved);
    const std::string damaged = SpoiltAlbum(Files::Read(folder.Path() / "prefs.db"));
    const std::pair<std::string, std::vector<long>> steps[] = {
#ifdef SYS_rename
        {"removing what an earlier one left", {SYS_unlink, SYS_unlinkat}},
        {"linking the file aside", {SYS_link, SYS_linkat}},
        {"putting the mended copy in its place", {SYS_rename, SYS_renameat, SYS_renameat2}},
#else
        {"removing what an earlier one left", {SYS_unlinkat}},
        {"linking the file aside", {SYS_linkat}},
        {"putting the mended copy in its place", {SYS_renameat, SYS_renameat2}},
#endif
    };
    for (const auto& [step, calls] : steps) {
        SCOPED_TRACE(step);
        std::filesystem::remove_all(folder.Path());
        folder.Write("prefs.db", damaged);
        // The filter binds root as well, so the child can keep its user.
        InAChild(
            [&] {
                // The calls fail with the error in the action's low bits and are never carried
                // out. A store without any notice makes at(0) throw, which the child reports as a
                // failure.
                Filter(calls, SECCOMP_RET_ERRNO | EIO);
                const auto store = Open();
                return store->IsRefused() && store->notices.at(0).text.find("cannot be opened") != std::string::npos;
            },
            /*asAnotherUser=*/false);
        EXPECT_TRUE(Files::Read(folder.Path() / "prefs.db") == damaged);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.db.mended"));
        // This process has no filter. A refused attempt must leave nothing behind that keeps a
        // later one from succeeding.
        EXPECT_EQ(Open()->Committed(), salvaged);
    }
}

TEST_F(Store, ASalvageOnAFilesystemWithoutHardLinksKeepsACopyAside) {
    Save(saved);
    const std::string damaged = SpoiltAlbum(Files::Read(folder.Path() / "prefs.db"));
    folder.Write("prefs.db", damaged);
#ifdef SYS_link
    const std::vector<long> links = {SYS_link, SYS_linkat};
#else
    const std::vector<long> links = {SYS_linkat};
#endif
    InAChild(
        [&] {
            // EPERM is what Linux answers where a filesystem has no hard links. Unlike the EIO of
            // the test before, it must not make the store refuse.
            Filter(links, SECCOMP_RET_ERRNO | EPERM);
            return !Open()->IsRefused();
        },
        /*asAnotherUser=*/false);
    EXPECT_EQ(Open()->Committed(), salvaged);
    EXPECT_TRUE(Files::Read(folder.Path() / "prefs.db.unreadable-1") == damaged);
}

TEST_F(Store, ASaveThatAFileRefusedIsSavedOnceTheFileCanBeWritten) {
    using std::filesystem::perms;
    // The child may run as another user, who needs the right to create files in this folder. The
    // file is then its own, so it may change the file's rights later.
    permissions(folder.Path(), perms::all);
    const std::filesystem::path file = folder.Path() / "prefs.db";
    InAChild([&] {
        {
            const auto store = Open();
            store->SetString("coins", "450");
            store->Commit();
        }
        permissions(file, perms::owner_read | perms::group_read | perms::others_read);
        auto store = Open();
        store->SetString("level", "2");
        // Both attempts have to throw, and together they may leave only one notice.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                store->Commit();
                return false;
            } catch (const Preferences::Failure&) {
            }
        }
        const bool isToldOfTheFile = store->notices.size() == 1 &&
                                     store->notices[0].text.find("its file cannot be written") != std::string::npos;
        // The same store stays open while the rights come back. The next commit follows no new
        // SetString, so it has to write the "level" that the failed ones kept pending.
        permissions(file, perms::owner_read | perms::owner_write);
        store->Commit();
        store->SetString("coins", "900");
        store->Commit();
        store.reset();
        return isToldOfTheFile && Open()->Committed() == Preferences::Values{{"coins", "900"}, {"level", "2"}};
    });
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
        // An earlier case may have taken all rights to the file away; they have to be back before
        // it can be written again.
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
        // The file alone may remain: no mended copy, nothing set aside and nothing else that the
        // refused open made.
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
    // For a thread that is on the processor the kernel writes "running" here. That does not read
    // as a number, so it matches neither of the two sleeps.
    calls >> call;
    return call == SYS_nanosleep || call == SYS_clock_nanosleep;
}

TEST_F(Store, ASaveWaitsForAnotherWriterToFinish) {
    const auto store = Open();
    store->SetString("coins", "450");
    SQLite::Database other((folder.Path() / "prefs.db").string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    std::atomic<pid_t> saver = 0;
    // The kernel's thread number is taken because /proc knows threads by it. Until it is set,
    // `saver` is 0 and the loop below does not look for a sleep.
    auto saving = std::async(std::launch::async, [&] {
        saver = gettid();
        store->Commit();
    });
    // The other lets go only once the save is waiting for it, or has given up.
    while (saving.wait_for(std::chrono::seconds(0)) != std::future_status::ready && !(saver && IsAsleep(saver)))
        std::this_thread::yield();
    other.exec("COMMIT");
    // A save that gave up ends the loop above too, and get() then throws its error again here.
    EXPECT_NO_THROW(saving.get());
    EXPECT_EQ(store->Committed().at("coins"), "450");
}

TEST_F(Store, AFailedCommitThrowsChangesNothingAndCanBeRepeated) {
    // Both rounds use one folder, so the round without a repeat has to come first: it must find
    // nothing saved, and the second one both values.
    for (const bool repeated : {false, true}) {
        auto store = Open();
        store->SetString("coins", "5");
        store->SetString("diary", std::string(200'000, 'x'));
        {
            // The diary's 200,000 bytes cannot fit under the limit of 65,536. The limit is lifted
            // at the end of this block, before the commit is repeated.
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
    // Elements in braces are evaluated from left to right, so the error about another copy reaches
    // the log first, as the last check expects. `first` must still be alive then, or the folder
    // would be free.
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
