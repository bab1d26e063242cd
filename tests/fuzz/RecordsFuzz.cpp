// Saved records: whatever text is stored under a record's key, read at a start as the game reads it, through the
// persistence service. Also checks that what it then saves reads back as the same text, so that no save is lost.
#include <deque>
#include <iostream>
#include <set>

#include "FuzzApp.h"
#include "engine/core/Guid.h"
#include "foundation/logging/LogService.h"
#include "foundation/persistence/HandleLocalUserDataServices.h"
#include "foundation/sound/SoundSetting.h"
#include "game/data/UserData.h"
#include "template/records/KandrelRecords.h"

namespace {

using namespace Engine;
using namespace Brevant;
using Fuzzing::FuzzApp;

// A record of every shape the records may have, polymorphic members included.
struct Keepsake {
    virtual ~Keepsake() = default;
    std::string Name;
    DESCRIBE(Keepsake, (), Name)
};

struct Locket final : Keepsake {
    Color Tint;
    std::optional<DateTime> Given;
    DESCRIBE(Locket, (Keepsake), Tint, Given)
};

struct Album final : Keepsake {
    std::vector<std::shared_ptr<Keepsake>> Pages;
    DESCRIBE(Album, (Keepsake), Pages)
};

struct Attic final : ILocalData {
    std::shared_ptr<Keepsake> Favourite;
    std::deque<std::shared_ptr<Keepsake>> Boxes;
    OrderedMap<std::string, Boxed> Notes;
    std::map<std::int64_t, double> Weights;
    std::set<std::uint8_t> Shelves;
    std::tuple<int, float, std::string> Label;
    std::pair<char, std::uint64_t> Tag;
    std::optional<Vector3> Spot;
    Guid Key;
    Boxed Anything;
    DESCRIBE(Attic, (ILocalData), Favourite, Boxes, Notes, Weights, Shelves, Label, Tag, Spot, Key, Anything)
};

const std::vector<const TypeInfo*>& Records() {
    static const std::vector<const TypeInfo*> records = {&TypeOf<Quillaro::UserData>(),
                                                         &TypeOf<Kandrel::KandrelUserLevelData>(),
                                                         &TypeOf<Kandrel::KandrelInventoryData>(),
                                                         &TypeOf<Kandrel::KandrelDailyRewardData>(),
                                                         &TypeOf<SoundSetting>(),
                                                         &TypeOf<Attic>()};
    return records;
}

/// Loads every record from the store and saves them all, as a start and a quit do. Gives what was saved.
std::vector<std::string> LoadAndSave(FuzzApp& fuzz) {
    LogService log;
    HandleLocalUserDataServices saves(log);
    const auto loaded = saves.Load(Records());
    if (!fuzz.Finish(loaded))
        throw std::logic_error("Loading never ends");
    loaded.Result();
    if (!fuzz.Finish(saves.SaveAll()))
        throw std::logic_error("Saving never ends");

    std::vector<std::string> saved;
    for (const TypeInfo* type : Records())
        saved.push_back(fuzz.machine.preferences->GetString(BaseHandleUserDataServices::KeyOf(*type)).value());
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzApp fuzz({.registerTypes = [](TypeRegistry& types) { types.Add<Locket, Album>(); }});
    Preferences& store = *fuzz.machine.preferences;
    store.DeleteAll();
    for (const TypeInfo* type : Records())
        store.SetString(BaseHandleUserDataServices::KeyOf(*type), std::string(Fuzzing::TextOf(data, size)));
    store.Commit();

    const std::vector<std::string> saved = LoadAndSave(fuzz);
    const std::vector<std::string> again = LoadAndSave(fuzz);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i] != again[i]) {
            std::cerr << Records()[i]->name << " was saved as\n"
                      << saved[i] << "\nand read back as\n"
                      << again[i] << "\n";
            std::abort();
        }
    }
    return 0;
}
