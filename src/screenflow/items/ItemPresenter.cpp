/*
 * Gives an item presenter its view: the awaiting overloads go through LoadView, which loads the
 * template and hands it to the overload that instantiates it.
 */
#include "screenflow/items/ItemPresenter.h"

#include "engine/scene/World.h"

namespace Brevant {

Task<> ItemPresenter::SetView(Ref<SceneObject> parent) {
    co_await LoadView(parent);
}

Task<> ItemPresenter::SetView(Vector3 worldPosition) {
    if (co_await LoadView({}))
        ViewObject()->SetPosition(worldPosition);
}

void ItemPresenter::SetView(const ObjectTemplate& viewTemplate, Ref<SceneObject> parent) {
    // Checked again, as another call may have made the view during LoadView's wait.
    if (!ViewObject())
        SetView(FindViewOn(*World::Current().Instantiate(viewTemplate.Root(), parent)));
}

void ItemPresenter::SetActiveView(bool value) {
    if (const Ref<SceneObject> object = ViewObject())
        object->SetActive(value);
}

Task<bool> ItemPresenter::LoadView(Ref<SceneObject> parent) {
    if (ViewObject())
        co_return false;
    // An unset parent is allowed, so only one lost during the wait cancels.
    const bool hadParent = static_cast<bool>(parent);
    const auto viewTemplate = co_await gameAssets.LoadAssetAsync<ObjectTemplate>(TemplatePath());
    if (hadParent && !parent)
        throw OperationCancelled();
    SetView(*viewTemplate, parent);
    co_return true;
}

} // namespace Brevant
