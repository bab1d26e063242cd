#pragma once

#include "template/Prelude.h"

/// Everything of the template that lives as long as the app. It follows `BrevantInstaller`.
namespace Kandrel::KandrelInstaller {

/// `toast` has a `ToastController` on its top object.
void InstallBindings(Container& container, std::shared_ptr<ObjectTemplate> toast);

} // namespace Kandrel::KandrelInstaller
