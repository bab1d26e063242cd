/*
 * Runs screen-specific hooks in response to the signal that a screen was shown. The service
 * subscribes in Initialize, so signals sent before that reach no hook. For each signal it compares
 * the presenter's type name with the one each hook asks for.
 */
#pragma once

#include "foundation/logging/ILogService.h"
#include "screenflow/ScreenSignals.h"
#include "template/Prelude.h"

namespace Kandrel {

/// Code to run whenever one particular screen opens.
class IKandrelScreenShow {
public:
    virtual ~IKandrelScreenShow() = default;

    /// Matched by its name without namespaces.
    virtual std::type_index ScreenPresenter() const = 0;
    virtual void OnProcessScreenShow() = 0;
};

/// Every registered subclass is bound as a hook.
class KandrelBaseScreenShow : public IKandrelScreenShow {
public:
    explicit KandrelBaseScreenShow(ILogService& logger) : logger(logger) {}

protected:
    ILogService& logger;

    DESCRIBE(KandrelBaseScreenShow, (IKandrelScreenShow))
};

class KandrelScreenShowServices final : public Owner, public IInitializable {
public:
    KandrelScreenShowServices(std::vector<IKandrelScreenShow*> screenShows, SignalBus& signalBus)
        : screenShows(std::move(screenShows)), signalBus(signalBus) {}

    void Initialize() override {
        signalBus.Subscribe<ScreenShowSignal>(*this, &KandrelScreenShowServices::OnScreenShow);
    }

private:
    void OnScreenShow(const ScreenShowSignal& signal) {
        const std::string& shown = signal.ScreenPresenter->Type().name;
        for (IKandrelScreenShow* hook : screenShows) {
            // There is no early exit: several hooks may name one screen, and they run in the order
            // of the vector. Presenters with the same short name in different namespaces set off
            // the same hooks.
            if (ShortNameOf(hook->ScreenPresenter()) == shown)
                hook->OnProcessScreenShow();
        }
    }

    // Held as plain pointers and not deleted here, so the hooks must outlive this service.
    std::vector<IKandrelScreenShow*> screenShows;
    SignalBus& signalBus;

    DESCRIBE(KandrelScreenShowServices, (IInitializable))
};

} // namespace Kandrel
