/*
 * Delivers events to the Firebase SDK after checking names and values against fixed limits.
 * `OnEvent` receives a name and parameters from the base class, has them checked by `IsNameValid`
 * and `CheckConventions`, and hands what passes to `analytics`, which converts the values to the
 * SDK's parameter types. An event that fails a check is logged and dropped whole, not sent in
 * part. There is nothing to wait for at setup, so events are not held back.
 */
#include "services/analytics/FirebaseAnalyticTracker.h"

#include <utf8proc.h>

#include "engine/core/Log.h"
#include "foundation/utilities/StringExtension.h"

namespace Services {
namespace {

using StringExtension::ToJson;

// Both limits are inclusive and count UTF-16 units, not bytes: a name of 40 units passes, one of
// 41 does not.
constexpr std::size_t longestName = 40;
constexpr std::size_t longestValue = 100;

// Expects UTF-8. "é" has two bytes, of which one is a lead byte, and gives 1; an emoji of four
// bytes gives 1 + 1 = 2.
std::size_t CountUtf16Units(std::string_view text) {
    // Every lead byte begins one unit, and that of a four-byte character two.
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; }) +
           std::ranges::count_if(text, [](unsigned char byte) { return byte >= 0xF0; });
}

bool StartsWithLetter(std::string_view text) {
    utf8proc_int32_t first = -1;
    // Empty or malformed text yields no character and so counts as not starting with a letter.
    if (utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &first) <= 0)
        return false;
    const utf8proc_category_t category = utf8proc_category(first);
    // Relies on utf8proc numbering its five letter categories consecutively, from uppercase to
    // other letters.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

/// Looks through optionals and boxes; empty for an absent value.
ObjectRef Unwrap(ObjectRef value) {
    // Loops because the wrappers can be nested, such as a box that holds an optional.
    while (value && value.type->content)
        value = value.type->content(value.address);
    return value;
}

/// A list or record counts as its type's short name, so it is never too long.
std::string TextForm(const Boxed& boxed) {
    const ObjectRef value = Unwrap(boxed.View());
    if (!value)
        return {};
    // The cut is in bytes, which is enough: a character never takes more UTF-16 units than UTF-8
    // bytes.
    return IsScalar(*value.type) ? ToText(value) : value.type->name.substr(0, longestValue);
}

// Keeps numbers and texts typed, so an optional that holds the int 3 is sent as the number 3. A
// value that matches none of the types below, such as a bool or a list, goes out as JSON text.
Platform::IAnalyticsSdk::Value ToParameter(const Boxed& boxed) {
    const ObjectRef value = Unwrap(boxed.View());
    if (const auto* number = value.As<int>())
        return *number;
    if (const auto* number = value.As<std::int64_t>())
        return *number;
    if (const auto* number = value.As<float>())
        return double(*number);
    if (const auto* number = value.As<double>())
        return *number;
    if (const auto* text = value.As<std::string>())
        return *text;
    return ToJson(boxed);
}

} // namespace

// Serves event names and parameter names alike, and returns `Valid` or the first reason against
// the name. The order of the checks decides which reason is logged: "_score" fails on its first
// letter, while "été" passes that test and fails on its special characters.
std::string_view FirebaseExtension::IsNameValid(std::string_view name) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    if (name.empty())
        return "Name is null";
    if (CountUtf16Units(name) > longestName)
        return "Name is too long";
    if (!StartsWithLetter(name))
        return "Name does not start with letter";
    if (name.find_first_not_of(allowed) != std::string_view::npos)
        return "Name contains special characters";
    // The comparison is case-sensitive: "ga_open" is refused, "Ga_open" is not.
    if (name.starts_with("firebase_") || name.starts_with("google_") || name.starts_with("ga_"))
        return "Name is reserved from google";
    return Valid;
}

// An absent value has an empty text form and passes.
std::string_view FirebaseExtension::IsParameterValueValid(const Boxed& value) {
    return CountUtf16Units(TextForm(value)) > longestValue ? "Parameter too long" : Valid;
}

// Sends JSON text for all values, where `LogEvent` keeps numbers and plain texts as they are.
void FirebaseAnalytics::SetUserProperty(const ValueMap& properties) {
    for (const auto& [key, value] : properties)
        sdk.SetUserProperty(key, ToJson(value));
}

void FirebaseAnalytics::LogEvent(const std::string& eventName, const ValueMap& parameters) {
    Platform::IAnalyticsSdk::Parameters typed;
    for (const auto& [key, value] : parameters)
        typed.emplace(key, ToParameter(value));
    sdk.LogEvent(eventName, typed);
}

FirebaseAnalyticTracker::FirebaseAnalyticTracker(SignalBus& signalBus,
                                                 AnalyticsEventCustomizationConfig& customizationConfig,
                                                 Platform::IAnalyticsSdk& sdk)
    : BaseTracker(signalBus, customizationConfig), analytics(sdk) {
    Init();
}

Task<> FirebaseAnalyticTracker::TrackerSetup() {
    // Completed at once, so events tracked from now on go straight through.
    TrackerReady.SetResult(true);
    // Not a coroutine: it hands back the task that was just completed.
    return TrackerReady.GetTask();
}

void FirebaseAnalyticTracker::OnEvent(const std::string& name, const std::optional<ValueMap>& data) {
    // The name is checked first, so a bad one is reported without looking at the parameters.
    if (const std::string_view reason = FirebaseExtension::IsNameValid(name); reason != FirebaseExtension::Valid) {
        Log::Error(fmt::format("Firebase: Event name error: {} {}", name, reason));
    } else if (!data) {
        analytics.LogEvent(name);
        Log::Info("Firebase: OnEvent - " + name);
    } else if (CheckConventions(*data)) {
        Log::Info(fmt::format("Firebase: OnEvent - {} - {}", name, ToJson(*data)));
        analytics.LogEvent(name, *data);
    }
}

// Stops at the first violation, so one log line can hide further ones. If the second of three
// parameters is bad, the third is not checked and the event is not sent.
bool FirebaseAnalyticTracker::CheckConventions(const ValueMap& data) {
    using namespace FirebaseExtension;
    for (const auto& [key, value] : data) {
        // Keys arrive already renamed by `GetCorrectName`, so a customised name has to meet these
        // rules too.
        if (const std::string_view reason = IsNameValid(key); reason != Valid) {
            Log::Error(fmt::format("Parameter name error: [{}, {}] {}", key, TextForm(value), reason));
            return false;
        }
        if (const std::string_view reason = IsParameterValueValid(value); reason != Valid) {
            Log::Error(fmt::format("Parameter value error: {} {}", TextForm(value), reason));
            return false;
        }
    }
    return true;
}

} // namespace Services
