#pragma once

#include "template/loading/KandrelLoadingScreenPresenter.h"
#include "template/screens/KandrelBasePresenters.h"

namespace Quillaro {

namespace SceneName {
inline constexpr const char* ToolLoadingScene = "2.ToolLoadingScene";
inline constexpr const char* ToolScene = "3.ToolScene";
} // namespace SceneName

/// What stands over the book being laid out: its keys. It already stands in the scene.
class ToolScreenView final : public BaseView {
    DESCRIBE(ToolScreenView, (BaseView))
};

/// It has nothing to bind.
class ToolScreenPresenter final : public KandrelBaseScreenPresenter<ToolScreenView> {
public:
    using KandrelBaseScreenPresenter::KandrelBaseScreenPresenter;

    Task<> BindData() override { return {}; }

private:
    void OnViewReady() override {
        KandrelBaseScreenPresenter::OnViewReady();
        OpenViewAsync();
    }

    DESCRIBE(ToolScreenPresenter, (KandrelBaseScreenPresenter))
    ATTRIBUTES(ToolScreenPresenter, ScreenInfoAttribute("ToolScreenView"))
};

/// Starts the authoring tool as the game starts, tables and records and all, then opens the authoring scene.
class ToolLoadingScreenPresenter final : public KandrelLoadingScreenPresenter {
public:
    using KandrelLoadingScreenPresenter::KandrelLoadingScreenPresenter;

private:
    std::string NextSceneName() const override { return SceneName::ToolScene; }

    DESCRIBE(ToolLoadingScreenPresenter, (KandrelLoadingScreenPresenter))
    ATTRIBUTES(ToolLoadingScreenPresenter, ScreenInfoAttribute("LoadingScreenView"))
};

} // namespace Quillaro

// Described once, where they are registered, rather than again by the installer.
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::ToolScreenPresenter>();
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::ToolLoadingScreenPresenter>();
