#include "apps/launch/Launch.h"

namespace Quillaro::Launch {

void RegisterAllTypes(Engine::TypeRegistry&) {}

void Start(Engine::App& app, const Options& options) {
    app.Launch("ProjectContext", options.firstScene);
}

} // namespace Quillaro::Launch
