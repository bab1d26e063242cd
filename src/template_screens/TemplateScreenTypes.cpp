#include "template_screens/TemplateScreenTypes.h"

namespace Kandrel {

void RegisterTemplateScreenTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Kandrel
