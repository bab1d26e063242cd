/*
 * Loads the stored counterpart of each live record, copies it into that record, and only then
 * announces that the data is ready.
 */
#include "template/records/UserDataManager.h"

#include "foundation/utilities/ReflectionUtils.h"

namespace Kandrel {

Task<> UserDataManager::LoadUserData() {
    std::vector<const TypeInfo*> types;
    types.reserve(records.all.size());
    for (const Boxed& live : records.all)
        types.push_back(live.type);
    const std::vector<Boxed> loaded = co_await userData.Load(std::move(types));

    for (std::size_t i = 0; i < loaded.size(); ++i) {
        // Matched by position: result i has to belong to type i.
        const ObjectRef live = records.all[i].View();
        // Copies into the live object instead of swapping it, since the container has handed that
        // object out from the start.
        ReflectionUtils::CopyTo(loaded[i].View(), live);
        userData.ReplaceCached(live);
    }
    signalBus.Fire(UserDataLoadedSignal{});
}

} // namespace Kandrel
