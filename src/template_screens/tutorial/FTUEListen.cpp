#include "template_screens/tutorial/FTUEListen.h"

namespace Kandrel {

void FTUEListenScreenShow::InitInternal() {
    signalBus.Subscribe<ScreenShowSignal>(*this, &FTUEListenScreenShow::OnScreenShow);
}

void FTUEListenScreenShow::OnScreenShow(const ScreenShowSignal& signal) {
    if (!signal.ScreenPresenter)
        return;
    const std::string screen = signal.ScreenPresenter->Type().name;
    // Ids first: a trigger may start a step whose handlers change what is shown.
    std::vector<std::string> steps;
    for (const auto& [id, row] : FtueBlueprint) {
        if (row.EnableTrigger && row.ScreenLocation == screen)
            steps.push_back(id);
    }
    for (const std::string& step : steps)
        FireFtueTriggerSignal(step);
}

} // namespace Kandrel
