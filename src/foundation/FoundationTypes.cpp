/*
 * Adds the foundation's data and component types to a registry, after passing the same registry on
 * to the timeline's types.
 */
#include "foundation/FoundationTypes.h"

#include "foundation/application/DetectRotateOrientation.h"
#include "foundation/application/MinimizeAppService.h"
#include "foundation/config/VykConfig.h"
#include "foundation/diagnostics/BuildInfoLabel.h"
#include "foundation/diagnostics/Fps.h"
#include "foundation/input/SwipeManager.h"
#include "foundation/pools/StartupPool.h"
#include "foundation/sound/SoundSetting.h"
#include "foundation/timeline/TimelineTypes.h"

namespace Brevant {

void RegisterFoundationTypes(TypeRegistry& types) {
    RegisterTimelineTypes(types);
    // The installer loads `VykConfig` as a resource; the types in the next call include the
    // components it places on objects, such as `Fps`.
    types.Add<VykConfig, SoundSetting>();
    types
        .Add<BuildInfoLabel, Fps, MinimizeAppService, DetectRotateOrientation, ObjectPool, StartupPool, SwipeManager>();
}

} // namespace Brevant
