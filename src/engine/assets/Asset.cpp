/*
 * The default way to read an asset: its reflection guides the reader.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/ContentReader.h"

namespace Engine {

void Asset::Read(const ContentNode& node, ContentReader& reader) {
    reader.Read(node, ReflectDynamic(*this));
}

} // namespace Engine
