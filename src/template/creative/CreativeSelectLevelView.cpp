/*
 * Turns typed text into a jump to a level: the text is trimmed and parsed, and anything that is
 * not a number is ignored. The level is selected before the signal fires, so subscribers already
 * find it current.
 */
#include "template/creative/CreativeSelectLevelView.h"

#include <boost/algorithm/string/trim.hpp>

#include "foundation/utilities/InjectionUtils.h"
#include "template/controllers/KandrelLevelDataController.h"

namespace Kandrel {

void CreativeSelectLevelView::Submit() {
    const auto level = ParseAs<int>(boost::trim_copy(inputField->text));
    if (!level)
        return;
    Container& container = InjectionUtils::GetCurrentContainer();
    container.Resolve<KandrelLevelDataController>().SelectLevel(*level);
    container.Resolve<SignalBus>().Fire(ChangeLevelCreativeSignal{*level});
}

} // namespace Kandrel
