#pragma once

#include <filesystem>

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "platform/Prelude.h"

namespace Platform {

struct SdkOptions {
    /// A JSON object of key to text. Empty for the shipped one.
    std::filesystem::path remoteConfigFile;
};

void RegisterSdkTypes(TypeRegistry& types);

/// Binds a local stand-in under each SDK interface, and as its own class for those who want to steer it.
/// Call it on the app's container before the launch.
void BindSdkStandIns(Container& container, const SdkOptions& options = {});

} // namespace Platform
