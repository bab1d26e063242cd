/*
 * Binds the tutorial's parts into the container. Conditions and listeners are found by their base
 * type, so a new one needs no line here.
 */
#include "template_screens/tutorial/KandrelFTUEInstaller.h"

#include "foundation/utilities/InjectionUtils.h"
#include "template_screens/tutorial/FTUEListen.h"
#include "template_screens/tutorial/KandrelFTUESystem.h"

namespace Kandrel::KandrelFTUEInstaller {

void InstallBindings(Container& container, std::shared_ptr<ObjectTemplate> overlay) {
    // Bound for injection into `KandrelFTUESystem`, whose constructor takes them as a list and
    // indexes them by id.
    for (const TypeInfo* condition : ReflectionUtils::GetAllDerivedTypes<IFtueCondition>())
        container.Bind(*condition).As<IFtueCondition>().Into<KandrelFTUESystem>();
    container.Bind<KandrelFTUESystem>().AsInterfacesAndSelf();
    container.Bind<KandrelFTUEController>().FromTemplate(std::move(overlay));
    container.Bind<KandrelFTUEHelper>();
    InjectionUtils::BindInterfacesAndSelfToAllTypeDriveFrom<FTUEBaseListen>(container);
}

} // namespace Kandrel::KandrelFTUEInstaller
