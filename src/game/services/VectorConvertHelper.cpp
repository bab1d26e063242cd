/*
 * Both readers share one parser, which takes the wanted count of finite numbers from the front of
 * the text and throws if it finds fewer.
 */
#include "game/services/VectorConvertHelper.h"

#include "engine/core/TypeOf.h"

namespace Quillaro::VectorConvertHelper {
namespace {

template <int count>
glm::vec<count, float> ParseNumbers(std::string_view text) {
    glm::vec<count, float> numbers{};
    int found = 0;
    for (const auto number : std::views::split(text, '|') | std::views::take(count)) {
        const auto value = ParseAs<float>({number.begin(), number.end()});
        // A part that is no finite number ends the search: "1|x|3" stops with one found, which the
        // check below turns into an error.
        if (!value || !std::isfinite(*value))
            break;
        numbers[found++] = *value;
    }
    if (found < count)
        throw std::invalid_argument(fmt::format("'{}' is not {} numbers joined by '|'", text, count));
    return numbers;
}

} // namespace

std::string Vector3ToString(Vector3 vector) {
    return fmt::format("{}|{}|{}", vector.x, vector.y, vector.z);
}

Vector3 ParseStringToVector3(std::string_view text) {
    return ParseNumbers<3>(text);
}

std::string QuaternionToString(Quaternion rotation) {
    return fmt::format("{}|{}|{}|{}", rotation.x, rotation.y, rotation.z, rotation.w);
}

Quaternion ParseStringToQuaternion(std::string_view text) {
    const Vector4 numbers = ParseNumbers<4>(text);
    // The text holds w last and this constructor takes it first, so "0|0|0|1" becomes w = 1 with
    // x, y and z at 0.
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

} // namespace Quillaro::VectorConvertHelper
