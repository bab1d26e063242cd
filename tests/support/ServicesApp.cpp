/*
 * Sets up the ads, analytics and remote config services on a test app and records each ad signal
 * as a line of text. The constructor only binds and subscribes; `Start` then starts the container
 * and the analytics and lets the SDK settle. Signals and the callbacks made by `Note` write to the
 * same list, so a test can check the order between them.
 */
#include "support/ServicesApp.h"

#include "foundation/logging/LogService.h"
#include "services/ServiceInstallers.h"
#include "services/ServiceTypes.h"
#include "services/ads/AdSignals.h"
#include "services/analytics/AppsflyerTracker.h"

namespace Testing {

using namespace Services;

namespace {

/// Only the analytics settings, so that the other layers' types need not be registered.
constexpr const char* kitConfig = R"(
type: VykConfig
gameConfigs: [{type: AnalyticConfig, appsflyerDevKeyAndroid: secret-dev-key}]
)";

// `emplace` does not overwrite a config that the test brought itself. The test's type callback is
// captured before it is replaced, and runs last.
TestAppSettings WithServices(TestAppSettings settings) {
    settings.shippedContent = true;
    settings.files.emplace("ServicesKitConfig.yaml", kitConfig);
    settings.registerTypes = [more = settings.registerTypes](TypeRegistry& types) {
        types.Add<VykConfig>();
        Platform::RegisterSdkTypes(types);
        RegisterServiceTypes(types);
        if (more)
            more(types);
    };
    return settings;
}

// Drops the type's name from its last "Signal" on: a `FooSignal` placed at Home reads "Foo(Home)",
// and a load failure adds its message. A type without "Signal" in its name would make `erase`
// throw.
template <class Signal>
std::string Describe(const Signal& signal) {
    std::string name = ShortNameOf(typeid(Signal));
    name.erase(name.rfind("Signal"));
    if constexpr (std::derived_from<Signal, AdLoadFailure>)
        return fmt::format("{}({}, {})", name, signal.Placement, signal.Message);
    else
        return fmt::format("{}({})", name, signal.Placement);
}

} // namespace

ServicesApp::ServicesApp(const std::optional<std::string>& remoteValues, TestAppSettings settings)
    : TestApp(WithServices(std::move(settings))), sdk(*this, remoteValues),
      attributionNames(std::make_shared<AnalyticsEventCustomizationConfig>()) {
    Engine::Container& container = Container();
    AssetDatabase& assets = AssetDatabase::Current();
    container.Bind<SignalBus>();
    container.Bind<LogService>().As<ILogService>();
    container.BindInstance(assets.Load<VykConfig>("ServicesKitConfig"));
    container.BindInstance(assets.LoadResource<ThirdPartiesConfig>(ThirdPartiesConfig::ResourcePath));
    container.BindInstance(assets.LoadResource<RemoteConfigSetting>(RemoteConfigSetting::ResourcePath));
    container.DeclareSignals<RemoteConfigFetchedSucceededSignal>();
    AdServiceInstaller::InstallBindings(container);
    AnalyticServicesInstaller::InstallBindings(container);
    FirebaseRemoteConfigInstaller::InstallBindings(container);
    // Gives the tracker one renamed event to work with. The instance is bound for
    // `AppsflyerTracker` alone.
    attributionNames->CustomEventKeys["BannerShown"] = "af_banner_shown";
    container.BindInstance(attributionNames).Into<AppsflyerTracker>();
    Instantiate("EventSystem");

    // Goes through the signal types as null pointers, so that no signal has to be constructed just
    // to name its type. The pointer itself is never read.
    boost::mp11::mp_for_each<boost::mp11::mp_transform<std::add_pointer_t, AdSignals>>([this]<class Signal>(Signal*) {
        Get<SignalBus>().Subscribe<Signal>(recording,
                                           [this](const Signal& signal) { adSignals.push_back(Describe(signal)); });
    });
}

void ServicesApp::Start() {
    Container().Start();
    Get<IAnalyticServices>().Start();
    sdk.Settle();
}

// The text is copied into the callback, but the app is held by pointer, so the callback must not
// be run after the app is gone.
std::function<void()> ServicesApp::Note(std::string text) {
    return [this, text] { adSignals.push_back(text); };
}

} // namespace Testing
