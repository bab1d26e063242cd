#pragma once

#include "screenflow/ScreenSignals.h"
#include "template/tables/KandrelBlueprints.h"
#include "template_screens/tutorial/FTUESignals.h"

namespace Kandrel {

/// Something that asks for tutorial steps when their moment comes. Every registered subclass is bound at start.
class FTUEBaseListen : public Owner, public IInitializable {
public:
    FTUEBaseListen(SignalBus& signalBus, KandrelFTUEBlueprint& ftueBlueprint)
        : FtueBlueprint(ftueBlueprint), signalBus(signalBus) {}

    void Initialize() final { InitInternal(); }

protected:
    virtual void InitInternal() = 0;
    void FireFtueTriggerSignal(const std::string& stepId) { signalBus.Fire(FTUETriggerSignal(stepId)); }

    KandrelFTUEBlueprint& FtueBlueprint;
    SignalBus& signalBus;

    DESCRIBE(FTUEBaseListen, (IInitializable))
};

/// Asks for every step that starts by itself on the screen that is being shown, in table order.
class FTUEListenScreenShow final : public FTUEBaseListen {
public:
    using FTUEBaseListen::FTUEBaseListen;

private:
    void InitInternal() override;
    void OnScreenShow(const ScreenShowSignal& signal);

    DESCRIBE(FTUEListenScreenShow, (FTUEBaseListen))
};

} // namespace Kandrel
