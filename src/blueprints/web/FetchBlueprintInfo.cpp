#include "blueprints/web/FetchBlueprintInfo.h"

#include <boost/algorithm/string/predicate.hpp>

#include "engine/core/Json.h"
#include "engine/net/Web.h"

namespace Rowvane {
namespace {

using JsonObject = OrderedMap<std::string, Boxed>;

/// The letter case of the name does not matter.
template <class T>
T MemberOf(const JsonObject& object, std::string_view name) {
    for (const auto& [key, value] : object) {
        if (const auto typed = value.As<T>(); typed && boost::iequals(key, name))
            return *typed;
    }
    throw Json::Error(fmt::format("The blueprint info lacks '{}'", name));
}

/// Far above the answer, which is a few hundred bytes.
constexpr std::size_t maxAnswerBytes = 1 << 20;

BlueprintInfoData ParseAnswer(std::string_view body, std::string_view uri) {
    if (body.size() > maxAnswerBytes)
        throw Json::Error(fmt::format("The blueprint info from {} holds {} bytes, more than the {} it may", uri,
                                      body.size(), maxAnswerBytes));
    const auto data = MemberOf<JsonObject>(Json::Deserialize<JsonObject>(body), "data");
    const auto blueprint = MemberOf<JsonObject>(data, "blueprint");
    BlueprintInfoData info;
    info.Version = MemberOf<std::string>(blueprint, "Version");
    info.Hash = MemberOf<std::string>(blueprint, "Hash");
    info.Url = MemberOf<std::string>(blueprint, "Url");
    return info;
}

} // namespace

Task<BlueprintInfoData> FetchBlueprintInfo::GetBlueprintInfo(std::string fetchUri) {
    try {
        co_return ParseAnswer(co_await Web::Current().Get(fetchUri), fetchUri);
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
    }
    co_return *co_await handleUserDataServices.Load<BlueprintInfoData>();
}

} // namespace Rowvane
