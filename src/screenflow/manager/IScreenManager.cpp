/*
 * Fetches a presenter by its type and awaits the given opening step; an empty result is logged and
 * returned as it is.
 */
#include "screenflow/manager/IScreenManager.h"

namespace Brevant {

Task<Ref<IScreenPresenter>> IScreenManager::Open(const TypeInfo* type, std::function<Task<>(IScreenPresenter&)> open) {
    const Ref<IScreenPresenter> presenter = co_await GetScreen(*type);
    if (presenter)
        co_await open(*presenter);
    else
        Log::Error("The " + type->name + " screen does not exist");
    co_return presenter;
}

} // namespace Brevant
