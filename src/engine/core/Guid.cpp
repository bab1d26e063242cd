#include "engine/core/Guid.h"

#include <algorithm>

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Engine {

std::string Guid::ToText() const {
    boost::uuids::uuid uuid{};
    std::ranges::copy(bytes, uuid.begin());
    return to_string(uuid);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    try {
        Guid guid;
        std::ranges::copy(boost::uuids::string_generator()(text.begin(), text.end()), guid.bytes.begin());
        return guid;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace Engine
