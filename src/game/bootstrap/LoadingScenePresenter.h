#pragma once

#include "game/data/GameTables.h"
#include "game/data/UserData.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/loading/KandrelLoadingScreenPresenter.h"

namespace Quillaro {

/// Adds to the template's start-up what the game shows first, and takes new rows of the item table into the record.
class LoadingScenePresenter final : public KandrelLoadingScreenPresenter {
public:
    using KandrelLoadingScreenPresenter::KandrelLoadingScreenPresenter;

    int GetLevel(int level) const;

private:
    Task<> OnBlueprintAndUserDataLoaded() override;
    void RegisterNewItems();

    Injected<UserData> userData;
    Injected<ItemOffsetBlueprint> items;
    Injected<KandrelLevelDataController> progress;
    Injected<LevelBlueprint> levels;

    DESCRIBE(LoadingScenePresenter, (KandrelLoadingScreenPresenter), userData, items, progress, levels)
    ATTRIBUTES(LoadingScenePresenter, ScreenInfoAttribute("LoadingScreenView"))
};

} // namespace Quillaro

// Described once, where it is registered, rather than again by the installer.
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::LoadingScenePresenter>();
