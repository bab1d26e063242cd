#include "engine/core/Calendar.h"

#include <ctime>
#include <sstream>

#include <date/date.h>
#include <fmt/format.h>

#include "engine/core/Clock.h"

namespace Engine {

using namespace std::chrono;

namespace {

/// The date library computes with parts of a time that it could not read: seconds from memory that was never set, and
/// the zone of a sign alone, whose unset value it negates. So a time reaches it only whole: hours and minutes of one or
/// two digits, then seconds, and a digit after any sign.
bool HasWholeTime(std::string_view text) {
    const std::size_t start = text.find_first_of("T ");
    if (start == text.npos)
        return true;
    std::string_view rest = text.substr(start + 1);
    for (int part = 0; part < 2; ++part) {
        const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
        if (digits == 0 || digits > 2 || !rest.substr(digits).starts_with(':'))
            return false;
        rest.remove_prefix(digits + 1);
    }
    const auto isDigitAt = [&](std::size_t at) {
        return at < rest.size() && std::isdigit(static_cast<unsigned char>(rest[at]));
    };
    const std::size_t sign = rest.find_first_of("+-");
    return isDigitAt(0) && (sign == rest.npos || isDigitAt(sign + 1));
}

} // namespace

DateTime DateTime::From(int year, unsigned month, unsigned day, TimeSpan timeOfDay, Zone zone) {
    const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (year < 1 || year > 9999 || month > 12 || day > 31 || !date.ok())
        throw std::out_of_range(fmt::format("There is no day {}-{}-{}", year, month, day));
    return {sys_days(date).time_since_epoch() + timeOfDay, zone};
}

DateTime DateTime::ToUtc() const {
    if (zone == Zone::Utc)
        return *this;
    // The offset is known by UTC moment, so guess that first; it matters in the hours around a clock change.
    const DateTime guess = *this - Calendar::UtcOffsetAt(*this);
    return {sinceEpoch - Calendar::UtcOffsetAt(guess), Zone::Utc};
}

DateTime DateTime::ToLocal() const {
    return zone == Zone::Local ? *this : DateTime{sinceEpoch + Calendar::UtcOffsetAt(*this), Zone::Local};
}

std::string DateTime::ToText() const {
    std::string text = date::format("%FT%T", date::sys_time<TimeSpan>(sinceEpoch));
    if (zone == Zone::Utc)
        return text + 'Z';
    if (zone == Zone::Local) {
        const auto offset = duration_cast<minutes>(*this - ToUtc()).count();
        text += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::pair<const char*, Zone> forms[] = {
        {"%FT%TZ", Zone::Utc},        {"%FT%T%Ez", Zone::Local}, {"%FT%T", Zone::Unspecified},
        {"%F %T", Zone::Unspecified}, {"%F", Zone::Unspecified},
    };
    if (!HasWholeTime(text))
        return std::nullopt;
    for (const auto& [format, zone] : forms) {
        std::istringstream stream{std::string(text)};
        date::sys_time<TimeSpan> moment;
        stream >> date::parse(format, moment);
        if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof())
            continue;
        if (zone == Zone::Local)
            return DateTime{moment.time_since_epoch(), Zone::Utc}.ToLocal();
        return DateTime{moment.time_since_epoch(), zone};
    }
    return std::nullopt;
}

DateTime Calendar::UtcNow() {
    if (const Calendar* calendar = TryCurrent(); calendar && calendar->simulation) {
        const auto elapsed = round<TimeSpan>(duration<double>(Time::Now(TimeMode::Unscaled)));
        return {calendar->simulation->startUtc.sinceEpoch + elapsed, DateTime::Zone::Utc};
    }
    return {duration_cast<TimeSpan>(system_clock::now().time_since_epoch()), DateTime::Zone::Utc};
}

TimeSpan Calendar::UtcOffsetAt(DateTime utc) {
    if (const Calendar* calendar = TryCurrent(); calendar && calendar->simulation)
        return calendar->simulation->utcOffset;
    const std::time_t moment = floor<seconds>(utc.sinceEpoch).count();
    std::tm local{};
    return localtime_r(&moment, &local) ? floor<minutes>(seconds(local.tm_gmtoff)) : minutes(0);
}

} // namespace Engine
