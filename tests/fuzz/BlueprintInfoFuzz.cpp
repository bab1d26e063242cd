// The blueprint-info endpoint's answer, read as a start in web mode reads it. The same text also stands as the stored
// answer, which is what an unreadable one falls back on.
#include "FuzzApp.h"
#include "blueprints/web/FetchBlueprintInfo.h"
#include "foundation/logging/LogService.h"
#include "foundation/persistence/HandleLocalUserDataServices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Brevant;
    static Fuzzing::CannedHttp http;
    static Fuzzing::FuzzApp fuzz({.http = &http});
    http.body = Fuzzing::TextOf(data, size);
    Engine::Preferences& store = *fuzz.machine.preferences;
    store.DeleteAll();
    store.SetString(BaseHandleUserDataServices::KeyOf(TypeOf<Rowvane::BlueprintInfoData>()), http.body);
    store.Commit();

    LogService log;
    HandleLocalUserDataServices saves(log);
    Rowvane::FetchBlueprintInfo fetch(saves);
    const auto info = fetch.GetBlueprintInfo("https://blueprints.invalid/api/v1/projects/p/blueprints/1/info");
    if (!fuzz.Finish(info))
        throw std::logic_error("The blueprint info never comes");
    info.Result();
    return 0;
}
