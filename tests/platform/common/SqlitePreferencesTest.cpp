#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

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

TEST_F(Store, SetsEveryUnreadableFileAsideAndStartsFresh) {
    {
        const auto store = Open();
        store->SetString("diary", std::string(50'000, 'x'));
        store->Commit();
    }
    const std::string whole = Files::Read(folder.Path() / "prefs.db");
    const std::string damaged[] = {std::string(500, '?'), whole.substr(0, whole.size() / 2),
                                   whole.substr(0, 4096) + std::string(whole.size() - 4096, '\7')};
    for (const std::string& bytes : damaged) {
        folder.Write("prefs.db", bytes);
        EXPECT_TRUE(Open()->Committed().empty());
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Files::Read(folder.Path() / fmt::format("prefs.db.unreadable-{}", i + 1)) == damaged[i]) << i;
    EXPECT_EQ(log.Count("starting fresh"), 3);
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(Store, AFailedCommitThrowsChangesNothingAndCanBeRepeated) {
    for (const bool repeated : {false, true}) {
        auto store = Open();
        store->SetString("coins", "5");
        store->SetString("diary", std::string(200'000, 'x'));
        {
            const FullDisk full;
            EXPECT_THAT([&] { store->Commit(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot save")));
        }
        if (repeated)
            store->Commit();
        store.reset();
        EXPECT_EQ(Open()->Committed().size(), repeated ? 2u : 0u);
    }
}

TEST_F(Store, RefusesASecondCopyAndAFolderThatIsNone) {
    const auto first = Open();
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    EXPECT_THAT([&] { OpenSqlitePreferences(folder.Write("file", "")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot use the data folder")));
}

} // namespace
} // namespace Platform
