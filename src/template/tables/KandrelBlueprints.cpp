/*
 * Turns the condition text of an FTUE record into objects, parsed anew at each call.
 */
#include "template/tables/KandrelBlueprints.h"

#include "engine/core/Json.h"

namespace Kandrel {

std::vector<RequireCondition> KandrelFTUERecord::GetRequireCondition() const {
    if (RequireCondition.empty())
        return {};
    // Qualified because the string member of the same name hides the struct here.
    return Json::Deserialize<std::vector<Kandrel::RequireCondition>>(RequireCondition);
}

} // namespace Kandrel
