/*
 * Has the ambient `ObjectPoolManager` make the listed pools once, at the moment that
 * `startupPoolMode` selects. No root is passed, so new pools lie under the manager's default root.
 */
#pragma once

#include "foundation/pools/ObjectPoolManager.h"

namespace Brevant {

BOOST_DEFINE_ENUM_CLASS(StartupPoolMode, WhenCreated, WhenStarted, CallManually)

struct StartupPoolModel {
    int size = 0;
    std::shared_ptr<ObjectTemplate> templateObject;

    DESCRIBE(StartupPoolModel, (), size, templateObject)
};

/// Fills pools ahead of their first use.
class StartupPool final : public Component {
public:
    /// Acts only the first time.
    void CreateStartupPools() {
        // The flag is set before the loop, so an early call by hand also cancels the automatic
        // one.
        if (std::exchange(startupPoolsCreated, true))
            return;
        // An entry without a template makes no pool. If a new template is listed with sizes 5 and
        // then 10, it gets 5 copies, as the second call finds the pool.
        for (const auto& [size, templateObject] : startupPools)
            ObjectPoolManager::Instance().CreatePool(templateObject, size);
    }

private:
    void Awake() override { CreateIfModeIs(StartupPoolMode::WhenCreated); }
    void Start() override { CreateIfModeIs(StartupPoolMode::WhenStarted); }
    void CreateIfModeIs(StartupPoolMode mode) {
        if (startupPoolMode == mode)
            CreateStartupPools();
    }

    StartupPoolMode startupPoolMode = StartupPoolMode::WhenCreated;
    std::vector<StartupPoolModel> startupPools;
    bool startupPoolsCreated = false;

    DESCRIBE(StartupPool, (Component), startupPoolMode, startupPools)
};

} // namespace Brevant
