#pragma once

#include "engine/device/Preferences.h"
#include "foundation/persistence/BaseHandleUserDataServices.h"

namespace Brevant {

/// Keeps the records in the device's preference store. Every operation is done when its call returns.
class HandleLocalUserDataServices final : public BaseHandleUserDataServices {
public:
    HandleLocalUserDataServices(ILogService& logService, Preferences& preferences)
        : BaseHandleUserDataServices(logService), preferences(preferences) {}

private:
    Task<> SaveJsons(std::vector<StoredText> values) override {
        for (auto& [key, json] : values)
            preferences.SetString(std::move(key), std::move(json));
        preferences.Commit();
        co_return;
    }

    Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) override {
        std::vector<std::string> texts;
        for (const std::string& key : keys)
            texts.push_back(preferences.GetString(key).value_or(""));
        co_return texts;
    }

    Preferences& preferences;

    DESCRIBE(HandleLocalUserDataServices, (BaseHandleUserDataServices))
};

} // namespace Brevant
