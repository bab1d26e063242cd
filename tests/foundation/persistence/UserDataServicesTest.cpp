/*
 * Saved records are followed through the whole application: loaded from a preference store,
 * changed, written on a pause or quit, and read back by a second app on the same store. Other
 * tests feed in damaged or differently shaped text and check what is kept, reported or replaced by
 * defaults. The service caches the records it loads, and the difference between that cached record
 * and any other object of the same type decides what a save writes.
 */
#include <gmock/gmock.h>
#include <set>

#include "engine/core/Json.h"
#include "foundation/application/ApplicationSignals.h"
#include "foundation/application/MinimizeAppService.h"
#include "foundation/persistence/BaseHandleUserDataServices.h"
#include "foundation/persistence/IHandleUserDataServices.h"
#include "foundation/sound/SoundSetting.h"
#include "platform/common/SqlitePreferences.h"
#include "support/FoundationApp.h"

namespace Brevant {
namespace {

using testing::ElementsAre;
using Testing::FoundationApp;

struct Pet {
    virtual ~Pet() = default;
    DESCRIBE(Pet, ())
};

struct Cat : Pet {
    int Lives = 9;
    DESCRIBE(Cat, (Pet), Lives)
};

namespace Wild {
// This shares its short name with the other Cat, so a stored type of just "Cat" does not tell
// which one is meant.
struct Cat : Pet {
    DESCRIBE(Cat, (Pet))
};
} // namespace Wild

struct Wallet : ILocalData {
    // Adding instead of assigning shows how often this ran: a new record has 50, a second run
    // would make it 100, and a loaded one keeps its stored coins.
    void Init() override { Coins += 50; }

    int Coins = 0;
    std::string Name = "Mavi";
    std::vector<int> Levels{1};
    std::shared_ptr<Pet> Friend;

    DESCRIBE(Wallet, (ILocalData), Coins, Name, Levels, Friend)
};

Testing::TestAppSettings On(std::shared_ptr<Preferences> store) {
    // Both types named Cat are registered, which makes the short name ambiguous.
    return {.registerTypes = [](TypeRegistry& types) { types.Add<Cat, Wild::Cat>(); }, .preferences = std::move(store)};
}

template <class Record>
std::shared_ptr<Record> Load(FoundationApp& app) {
    return app.Get<IHandleUserDataServices>().Load<Record>().Result();
}

TEST(UserDataServices, RecordsSurviveARelaunchAfterAPauseOrAQuit) {
    for (const WindowEvent& ending : {WindowEvent(WindowEvents::Pause{}), WindowEvent(WindowEvents::Quit{})}) {
        const Testing::TempFolder folder;
        {
            // The enclosing block destroys the first app before the second one opens the same
            // folder, so values can only come back through the store.
            FoundationApp app(On(Platform::OpenSqlitePreferences(folder.Path())));
            const auto wallet = Load<Wallet>(app);
            EXPECT_EQ(wallet->Coins, 50);
            // A second load must return the same object, or changes made through one pointer would
            // be missed by the save.
            EXPECT_EQ(Load<Wallet>(app), wallet);
            EXPECT_EQ(app.log.Count("<color=#00FF00>Loaded LD-Wallet</color>"), 1);
            // Loading a new record does not write it. That waits for the pause or quit below.
            EXPECT_FALSE(app.machine.preferences->HasKey("LD-Wallet"));
            wallet->Coins = 7;
            wallet->Friend = std::make_shared<Cat>();
            Load<SoundSetting>(app)->MusicValue.Set(0);
            app.Send(ending);
        }
        FoundationApp app(On(Platform::OpenSqlitePreferences(folder.Path())));
        EXPECT_EQ(Load<Wallet>(app)->Coins, 7);
        EXPECT_TRUE(std::dynamic_pointer_cast<Cat>(Load<Wallet>(app)->Friend));
        EXPECT_EQ(Load<SoundSetting>(app)->MusicValue.Value(), 0);
        EXPECT_TRUE(app.machine.preferences->notices.empty());
    }
}

TEST(UserDataServices, ADamagedRecordIsSetAsideAndTheOthersLoad) {
    // The name alone fills the limit, so the JSON around it pushes the record over.
    const std::string tooLarge =
        fmt::format(R"({{"Name":"{}"}})", std::string(BaseHandleUserDataServices::MaxRecordBytes, 'a'));
    // In turn: valid JSON that is not an object, text cut off midway, a field of the wrong kind,
    // an ambiguous type, and a record over the size limit. Several hold 3 coins, so the 50
    // expected below proves that nothing half-read is kept.
    for (const std::string& text : {std::string("null"), std::string("[1]"), std::string(R"({"Coins":3,"Na)"),
                                    std::string(R"({"Coins":3,"Levels":"many"})"),
                                    std::string(R"({"Coins":3,"Friend":{"$type":"Cat"}})"), tooLarge}) {
        SCOPED_TRACE(text.substr(0, 30));
        const auto store = std::make_shared<Preferences>(
            Preferences::Values{{"LD-Wallet", text}, {"LD-SoundSetting", R"({"SoundValue":{"Value":0.5}})"}});
        FoundationApp app(On(store));
        auto& saves = app.Get<IHandleUserDataServices>();
        const std::vector<Boxed> records = saves.Load({&TypeOf<Wallet>(), &TypeOf<SoundSetting>()}).Result();
        // Saving right after the failed load must not cost the player the old text, which has to
        // survive under its own key.
        saves.SaveAll();

        EXPECT_THAT(app.log.TakeErrors(), ElementsAre("Failed to load data LD-Wallet"));
        EXPECT_EQ(records[0].As<Wallet>()->Coins, 50);
        EXPECT_EQ(records[1].As<SoundSetting>()->SoundValue.Value(), 0.5f);
        EXPECT_EQ(store->Committed().at("LD-Wallet.damaged"), text);
        ASSERT_EQ(store->notices.size(), 1u);
        EXPECT_THAT(store->notices[0].text, testing::HasSubstr("could not be read"));
        EXPECT_FALSE(store->IsRefused());
        if (text == tooLarge)
            EXPECT_EQ(app.log.Count("The stored LD-Wallet holds"), 1);
    }
}

TEST(UserDataServices, ARecordOfAnotherVersionStillLoads) {
    // An unknown field is ignored and an absent one keeps its default, but an explicit null
    // empties the list instead of leaving the default single level.
    FoundationApp app(
        On(std::make_shared<Preferences>(Preferences::Values{{"LD-Wallet", R"({"Gems":1,"Coins":3,"Levels":null})"}})));
    const auto wallet = Load<Wallet>(app);
    EXPECT_EQ(wallet->Coins, 3);
    EXPECT_EQ(wallet->Name, "Mavi");
    EXPECT_TRUE(wallet->Levels.empty());
}

TEST(UserDataServices, AForcedSaveWritesItsArgumentAndSaveAllTheCachedRecord) {
    // Declared before the app so that it is destroyed after it: the service later refers to this
    // very object.
    Wallet live;
    FoundationApp app;
    auto& saves = app.Get<IHandleUserDataServices>();
    const auto storedCoins = [&] {
        return Json::Deserialize<Wallet>(app.machine.preferences->Committed().at("LD-Wallet")).Coins;
    };
    Load<Wallet>(app);
    const auto other = std::make_shared<Wallet>();
    other->Coins = 1;

    // Without the force flag nothing is written. Even the forced save leaves the cache alone, so
    // SaveAll brings back the 50 coins of the cached record.
    saves.Save(other);
    EXPECT_FALSE(app.machine.preferences->HasKey("LD-Wallet"));
    saves.Save(other, true);
    EXPECT_EQ(storedCoins(), 1);
    saves.SaveAll();
    EXPECT_EQ(storedCoins(), 50);

    saves.ReplaceCached(Reflect(live));
    // Changed after the handover, so the saved 2 shows that the cache refers to the object and
    // holds no copy.
    live.Coins = 2;
    saves.SaveAll();
    EXPECT_EQ(storedCoins(), 2);
}

TEST(MinimizeAppService, ReportsTheTimeAwayAndSavesEvenIfASubscriberFails) {
    FoundationApp app;
    Scope scope;
    std::vector<bool> pauses;
    std::set<const ApplicationPauseSignal*> instances;
    double away = 0;
    SignalBus& bus = app.Get<SignalBus>();
    bus.Subscribe<ApplicationPauseSignal>(scope, [&](const ApplicationPauseSignal& signal) {
        // Recorded before the throw, so the failing call is counted too.
        pauses.push_back(signal.PauseStatus);
        instances.insert(&signal);
        if (signal.PauseStatus)
            throw std::runtime_error("Careless subscriber");
    });
    bus.Subscribe<UpdateTimeAfterFocusSignal>(scope, [&](const auto& signal) { away = signal.MinimizeTime; });
    Load<Wallet>(app);
    app.RunFor(1);

    app.Send(WindowEvents::Pause{true});
    EXPECT_EQ(app.log.TakeErrors().size(), 1);
    EXPECT_TRUE(app.machine.preferences->Committed().contains("LD-Wallet"));
    app.Skip(90);
    app.Send(WindowEvents::Pause{false});
    EXPECT_THAT(pauses, ElementsAre(true, false));
    // One instance, kept by the service, so that a subscriber that holds on to it sees the later values.
    ASSERT_EQ(instances.size(), 1);
    // Checks that the signal lies inside the service object itself. The addresses are compared as
    // integers because the language gives no useful order to pointers into unrelated objects.
    const auto service = reinterpret_cast<std::uintptr_t>(&app.Get<MinimizeAppService>());
    const auto kept = reinterpret_cast<std::uintptr_t>(*instances.begin());
    EXPECT_TRUE(kept >= service && kept < service + sizeof(MinimizeAppService));
    EXPECT_FALSE((*instances.begin())->PauseStatus);
    EXPECT_NEAR(away, 90, 0.1);
}

} // namespace
} // namespace Brevant
