#pragma once

#include "template/Prelude.h"

/// The tutorial. A game that wants one installs it into the app's container, after the template.
namespace Kandrel::KandrelFTUEInstaller {

/// `overlay` has a `KandrelFTUEController` on its top object.
void InstallBindings(Container& container, std::shared_ptr<ObjectTemplate> overlay);

} // namespace Kandrel::KandrelFTUEInstaller
