/*
 * Turns each SDK call into one line of JSON and appends it to a journal. The two back ends keep no
 * state besides their reference to it: they pick sink, kind, name and details, and `Write` builds
 * the line. The journal opens its file at the first line it accepts, tracks the size itself and
 * moves a full file aside. An exception while opening, moving or writing stops the journal for
 * good and does not reach the caller.
 */
#include "platform/sdk/local/LocalAnalytics.h"

#include <nlohmann/json.hpp>
#include <sys/statvfs.h>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"

namespace Platform {
namespace {

using Node = nlohmann::ordered_json;

constexpr std::string_view analyticsSink = "firebase";
constexpr std::string_view attributionSink = "appsflyer";

// The details are merged into the top level after the four common keys, so a detail that used one
// of those keys would replace its value.
void Write(AnalyticsJournal& journal, std::string_view sink, std::string_view kind, std::string_view name,
           const Node& details = Node::object()) {
    Node line{{"time", Calendar::UtcNow().ToText()}, {"sink", sink}, {"kind", kind}, {"name", name}};
    line.update(details);
    // Without an indent the object stays on one line, and line breaks inside texts are escaped.
    // Invalid UTF-8 is replaced, because the default handler would throw here, outside the `try`
    // of `Append`.
    journal.Append(line.dump(-1, ' ', false, Node::error_handler_t::replace));
}

Node ToNode(const IAttributionSdk::Texts& texts) {
    Node node = Node::object();
    for (const auto& [key, text] : texts)
        node[key] = text;
    return node;
}

} // namespace

void AnalyticsJournal::Append(std::string_view line) {
    // A line that could not fit even into an empty file is dropped before it can push out the
    // older journal. The longest one accepted has 1048575 bytes, which its line break brings to
    // exactly `maxBytes`.
    if (hasFailed || line.size() >= maxBytes)
        return;
    try {
        if (!stream.is_open())
            Open();
        // The 1 is the line break. With 1048500 bytes in the file a line of 75 still fits, and one
        // of 76 starts a new file.
        if (size + line.size() + 1 > maxBytes) {
            stream.close();
            std::filesystem::rename(file, olderFile);
            Open();
        }
        // Unlike an exception this is not final: the next line checks the disk again, and writing
        // resumes once there is room. The flag only keeps the warning from repeating.
        if (FreeBytes() < roomLeft + line.size()) {
            if (!std::exchange(hasGivenWay, true))
                Log::Warning(fmt::format("Not writing {}: the disk is nearly full", file.string()));
            return;
        }
        // Flushed line by line, so that what has been logged does not wait in the stream's buffer
        // if the game is killed.
        stream << line << '\n' << std::flush;
        size += line.size() + 1;
    } catch (const std::exception& error) {
        hasFailed = true;
        Log::Warning(fmt::format("Cannot write {}: {}", file.string(), error.what()));
    }
}

std::uintmax_t AnalyticsJournal::FreeBytes() const {
    struct statvfs disk{};
    // If the disk cannot be asked, it counts as having room, and the write itself has to show
    // whether it works.
    if (statvfs(file.parent_path().c_str(), &disk) != 0)
        return std::numeric_limits<std::uintmax_t>::max();
    // Blocks open to ordinary users times their size: 1000 blocks of 4096 bytes are 4096000, which
    // is below the default `roomLeft` of 4194304, so nothing would be written.
    return std::uintmax_t{disk.f_bavail} * disk.f_frsize;
}

void AnalyticsJournal::Open() {
    std::filesystem::create_directories(file.parent_path());
    // A pipe would hold the game in the open for ever, and a device or a folder is nobody's journal.
    for (const std::filesystem::path& each : {file, olderFile})
        if (std::filesystem::exists(each) && !std::filesystem::is_regular_file(each))
            throw std::runtime_error(fmt::format("{} is not a regular file", each.string()));
    // Switched on before the open, so that a failed open or a later failed write throws and ends
    // in the handler of `Append`.
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream.open(file, std::ios::app | std::ios::binary);
    // Append mode continues the file of an earlier run, so the count starts from its length and
    // not from zero.
    size = std::filesystem::file_size(file);
}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    Node values = Node::object();
    // Each alternative becomes its own JSON type, so a number is written as a number and not as a
    // text.
    for (const auto& [key, value] : parameters)
        values[key] = std::visit([](const auto& held) { return Node(held); }, value);
    Write(journal, analyticsSink, "event", name, {{"parameters", values}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Write(journal, analyticsSink, "user_property", name, {{"value", value}});
}

void LocalAnalytics::SetUserId(const std::string& userId) {
    Write(journal, analyticsSink, "call", "set_user_id", {{"value", userId}});
}

void LocalAttribution::InitSdk(const std::string& /*devKey*/, const std::string& appId) {
    Write(journal, attributionSink, "call", "init_sdk", {{"app_id", appId}});
}

void LocalAttribution::SetIsDebug(bool isDebug) {
    Write(journal, attributionSink, "call", "set_is_debug", {{"value", isDebug}});
}

void LocalAttribution::StartAdRevenue() {
    Write(journal, attributionSink, "call", "start_ad_revenue");
}

void LocalAttribution::StartSdk() {
    Write(journal, attributionSink, "call", "start_sdk");
}

void LocalAttribution::SetCustomerUserId(const std::string& userId) {
    Write(journal, attributionSink, "call", "set_customer_user_id", {{"value", userId}});
}

void LocalAttribution::SetAdditionalData(const Texts& data) {
    Write(journal, attributionSink, "call", "set_additional_data", {{"parameters", ToNode(data)}});
}

void LocalAttribution::SendEvent(const std::string& name, const Texts& values) {
    Write(journal, attributionSink, "event", name, {{"parameters", ToNode(values)}});
}

void LocalAttribution::LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation, double revenue,
                                    const std::string& currency, const Texts& parameters) {
    Write(journal, attributionSink, "call", "log_ad_revenue",
          {{"network", monetizationNetwork},
           {"mediation", static_cast<int>(mediation)},
           {"revenue", revenue},
           {"currency", currency},
           {"parameters", ToNode(parameters)}});
}

} // namespace Platform
