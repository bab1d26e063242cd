/*
 * Plays a click sound and tracks an event for each click on a bound button, finding both services
 * through the current container at the time of the click.
 */
#include "template/screens/KandrelBasePresenters.h"

#include "foundation/utilities/InjectionUtils.h"
#include "screenflow/scenes/SceneDirector.h"
#include "services/analytics/IAnalyticServices.h"
#include "template/analytics/events/FenlaEvents.h"
#include "template/feedback/KandrelSoundServices.h"

namespace Kandrel::KandrelBaseScreenUtils {

void BindOnClickButton(const std::string& screenName, const std::vector<Ref<Button>>& buttons) {
    for (const Ref<Button>& button : buttons) {
        button->OnClick.Subscribe(*button, [screenName, button] {
            // The name is captured by copy because the click comes after the caller's string may
            // be gone. Scene Main and screen HomeView are reported as Main/HomeView.
            OnClickButton(SceneDirector::CurrentSceneName() + "/" + screenName, *button);
        });
    }
}

void OnClickButton(const std::string& screenName, const Button& button) {
    Container& container = InjectionUtils::GetCurrentContainer();
    container.Resolve<KandrelSoundServices>().PlaySoundClick();
    container.Resolve<IAnalyticServices>().Track(
        Fenla::ButtonClick{.screen_name = screenName, .name = button.Object().name});
}

} // namespace Kandrel::KandrelBaseScreenUtils
