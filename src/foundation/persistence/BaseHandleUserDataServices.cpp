/*
 * Keeps one record per class in a cache and turns records into JSON texts and back, leaving the
 * storage to the derived class. Loading fills the cache, and saving everything writes what the
 * cache holds. A record changed in the game is therefore saved only if it is the cached object,
 * which `ReplaceCached` arranges.
 */
#include "foundation/persistence/BaseHandleUserDataServices.h"

namespace Brevant {

Task<> BaseHandleUserDataServices::Save(Boxed data, bool force) {
    if (!data)
        throw std::invalid_argument("There is no record to save");
    const std::string key = KeyOf(*data.type);
    // The first record of a class stays cached. A forced save of another one writes that one now,
    // but a later `SaveAll` writes the cached record again.
    userDataCache.try_emplace(key, data);
    if (!force)
        co_return;
    co_await SaveJsons({{key, Json::Write(data.View(), JsonSetting)}});
    logService.LogWithColor("Saved " + key, LogColors::Green);
}

Task<std::vector<Boxed>> BaseHandleUserDataServices::Load(std::vector<const TypeInfo*> types) {
    std::vector<std::string> keys;
    for (const TypeInfo* type : types) {
        // Checked before storage is read, since `MakeRecord` uses each new object as an
        // `ILocalData`.
        if (!type->IsA(typeid(ILocalData)))
            throw std::invalid_argument(type->name + " is not described as an ILocalData");
        keys.push_back(KeyOf(*type));
    }
    const std::vector<std::string> texts = co_await LoadJsons(keys);

    std::vector<Boxed> records;
    std::vector<StoredText> damaged;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The cache is consulted after the wait, so a record cached in the meantime wins over the
        // stored text. A type listed twice yields the same record both times.
        if (!userDataCache.contains(keys[i])) {
            userDataCache.emplace(keys[i], MakeRecord(*types[i], {keys[i], texts.at(i)}, damaged));
            logService.LogWithColor("Loaded " + keys[i], LogColors::Green);
        }
        records.push_back(userDataCache.at(keys[i]));
    }
    if (!damaged.empty()) {
        TellDamaged();
        // The next save overwrites the keys, and the texts may be the player's only copy of their progress.
        SaveJsons(std::move(damaged));
    }
    co_return records;
}

Boxed BaseHandleUserDataServices::MakeRecord(const TypeInfo& type, const StoredText& stored,
                                             std::vector<StoredText>& damaged) {
    // An empty text means nothing was stored, which is no damage and logs no error.
    if (!stored.json.empty()) {
        try {
            if (stored.json.size() > MaxRecordBytes)
                throw Json::Error(fmt::format("The stored {} holds {} bytes, more than the {} a record may", stored.key,
                                              stored.json.size(), MaxRecordBytes));
            Boxed record = type.Create();
            Json::Read(stored.json, record.View());
            record.As<ILocalData>()->CheckStored();
            return record;
        } catch (const std::exception& error) {
            logService.Error("Failed to load data " + stored.key);
            logService.Warning(error.what());
            // The text is kept under a key of its own, such as "LD-Wallet.damaged" for
            // "LD-Wallet".
            damaged.push_back({stored.key + std::string(DamagedSuffix), stored.json});
        }
    }
    // A new object is made because a failed read may have left the earlier one half filled.
    Boxed fresh = type.Create();
    fresh.As<ILocalData>()->Init();
    return fresh;
}

Task<> BaseHandleUserDataServices::SaveAll() {
    std::vector<StoredText> values;
    for (const auto& [key, record] : userDataCache) {
        logService.LogWithColor("Saved " + key, LogColors::Green);
        values.push_back({key, Json::Write(record.View(), JsonSetting)});
    }
    co_await SaveJsons(std::move(values));
    logService.LogWithColor("Saved all data", LogColors::Green);
}

void BaseHandleUserDataServices::ReplaceCached(ObjectRef live) {
    Boxed& cached = userDataCache[KeyOf(*live.type)];
    // The new pointer has an empty owner, so it never deletes `live` and does not keep it alive
    // either. If the cache already points there, its entry stays, along with any ownership it has.
    if (cached.object.get() != live.address)
        cached = {std::shared_ptr<void>(std::shared_ptr<void>(), live.address), live.type};
}

} // namespace Brevant
