/*
 * Turns a condition word from a tutorial table into a comparison of two numbers. The int and float
 * methods share one template and differ in how they decide equality, which they work out
 * beforehand and pass in.
 */
#include "template_screens/tutorial/FTUEConditions.h"

#include <cmath>
#include <limits>

namespace Kandrel {
namespace {

// `isEqual` answers only "Equal" and "NotEqual"; the other words use the plain operators, so
// "HighEqual" holds for 5 and 5. Words must match exactly, including case.
template <class Number>
bool Compare(Number left, Number right, std::string_view condition, bool isEqual) {
    using Words = KandrelFTUEHelper::FTUECondition;
    if (condition == Words::Equal)
        return isEqual;
    if (condition == Words::NotEqual)
        return !isEqual;
    if (condition == Words::Higher)
        return left > right;
    if (condition == Words::Lower)
        return left < right;
    if (condition == Words::HighEqual)
        return left >= right;
    if (condition == Words::LowEqual)
        return left <= right;
    throw std::out_of_range(fmt::format("condition: '{}' is no comparison", condition));
}

} // namespace

bool KandrelFTUEHelper::CompareIntWithCondition(int left, int right, std::string_view condition) const {
    return Compare(left, right, condition, left == right);
}

bool KandrelFTUEHelper::CompareFloatWithCondition(float left, float right, std::string_view condition) const {
    const float difference = std::abs(left - right);
    const float epsilon = std::numeric_limits<float>::denorm_min();
    if (condition == FTUECondition::NotEqual)
        return difference > epsilon;
    return Compare(left, right, condition, difference < epsilon);
}

} // namespace Kandrel
