#pragma once

#include "engine/core/Json.h"
#include "foundation/Prelude.h"

/// Texts are UTF-8; bytes that are not pass through unchanged.
namespace Brevant::StringExtension {

std::string ToLower(std::string_view str);

/// Lower case, with "_" before every capital but a leading one: "ABTest" gives "a_b_test".
std::string ToSnakeCase(std::string_view str);

/// Compact, and without type names.
template <class T>
std::string ToJson(const T& value) {
    return Json::Serialize(value, {.typeNames = false});
}

} // namespace Brevant::StringExtension
