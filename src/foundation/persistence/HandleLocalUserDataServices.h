/*
 * Implements the storage steps of the base class on the device's preferences, with no waiting
 * inside them. The base class decides which keys and texts are handled.
 */
#pragma once

#include "engine/device/Device.h"
#include "foundation/persistence/BaseHandleUserDataServices.h"

namespace Brevant {

/// Keeps the records in the device's preference store. Every operation is done when its call returns.
class HandleLocalUserDataServices final : public BaseHandleUserDataServices {
public:
    using BaseHandleUserDataServices::BaseHandleUserDataServices;

private:
    Task<> SaveJsons(std::vector<StoredText> values) override {
        for (auto& [key, json] : values)
            preferences.SetString(std::move(key), std::move(json));
        // One commit follows all the values, so a batch is not committed record by record.
        preferences.Commit();
        co_return;
    }

    Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) override {
        std::vector<std::string> texts;
        texts.reserve(keys.size());
        // A missing key gives an empty text, which the base class takes as nothing stored. Each
        // key adds one text, keeping the results in step with the keys.
        for (const std::string& key : keys)
            texts.push_back(preferences.GetString(key).value_or(""));
        co_return texts;
    }

    void TellDamaged() override {
        preferences.notices.push_back({"A part of your saved game was damaged and could not be read, so that part "
                                       "starts again. The rest is safe."});
    }

    // Bound when the service is constructed, so the current device must exist by then.
    Preferences& preferences = CurrentDevice().preferences;

    DESCRIBE(HandleLocalUserDataServices, (BaseHandleUserDataServices))
};

} // namespace Brevant
