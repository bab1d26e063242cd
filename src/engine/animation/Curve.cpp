/*
 * Reads runs of keys from content and works out a number for a given time. Reading takes the
 * options out of a node first, so that what is left must be keys, then stores a copy of the run
 * for each offset. Lookup depends on the runs being sorted by start: the last absolute run to have
 * begun gives the base, and relative runs add to it.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ContentReader.h"

namespace Engine {
namespace {

using Kind = ContentNode::Kind;

/// A key's name: its time, then perhaps an ease.
std::pair<double, Ease> ReadKeyName(const ContentNode& key, Ease usualEase, ContentReader& reader) {
    // '0.5 OutBack' gives 0.5 and OutBack. A misspelt option ends up here as well, which is why
    // the message lists them.
    const std::size_t space = key.key.find(' ');
    const auto time = ParseAs<double>(key.key.substr(0, space));
    if (!time || !std::isfinite(*time))
        key.Fail(fmt::format("expected a time, ease, at, repeat, relative or smooth, not '{}'", key.key));
    if (space == std::string::npos)
        return {*time, usualEase};
    ContentNode ease = key;
    ease.kind = Kind::Scalar;
    ease.text = key.key.substr(key.key.find_last_of(' ') + 1);
    return {*time, reader.Read<Ease>(ease)};
}

double ReadPasses(const ContentNode& node) {
    if (node.Text() == "forever")
        return INFINITY;
    const auto passes = ParseAs<int>(node.text);
    if (!passes || *passes < 1)
        node.Fail("expected a number of passes or 'forever'");
    return *passes;
}

} // namespace

void Curve::Read(const ContentNode& node, ContentReader& reader) {
    AddRuns(node, reader, [&](const ContentNode& value) { return reader.Read<float>(value); }, false);
}

void Curve::AddRuns(const ContentNode& node, ContentReader& reader, const ValueReader& readValue, bool stepped) {
    // A copy, since taking the options out changes the node.
    for (ContentNode keys : OneOrMany(node)) {
        if (keys.kind != Kind::Map)
            keys.Fail("expected keys, as in {0: 1, 0.5 OutBack: 2}");
        const auto option = [&]<class T>(std::string_view name, T usual) {
            const auto given = keys.Take(name);
            if (given && stepped)
                given->Fail(fmt::format("'{}' is for numbers, and this changes in steps", name));
            return given ? reader.Read<T>(*given) : usual;
        };
        Run run;
        const Ease usualEase = option("ease", Ease::Linear);
        run.relative = option("relative", false);
        run.smooth = option("smooth", false);
        if (const auto repeat = keys.Take("repeat"))
            run.passes = ReadPasses(*repeat);
        std::vector<double> offsets{0};
        if (const auto at = keys.Take("at"))
            offsets =
                at->kind == Kind::List ? reader.Read<std::vector<double>>(*at) : std::vector{reader.Read<double>(*at)};
        if (keys.entries.empty())
            keys.Fail("expected at least one key");

        double previous = -INFINITY;
        for (const ContentNode& key : keys.entries) {
            const auto [time, ease] = ReadKeyName(key, usualEase, reader);
            // Applies to keys that are left out below, too. Lookup searches by time and divides by
            // the gap between keys, so two equal times would break it.
            if (time <= std::exchange(previous, time))
                key.Fail(fmt::format("expected the key at {} to be later than the one before it", time));
            if (const auto value = readValue(key))
                run.keys.push_back({time, *value, stepped ? Ease::Step : ease});
        }
        if (run.keys.empty())
            continue;
        // {0: 0, 0.5: 1, at: [1, 3]} becomes two runs, from 1 to 1.5 and from 3 to 3.5.
        for (const double offset : offsets) {
            for (Key& key : runs.emplace_back(run).keys)
                key.time += offset;
        }
    }
    // Stable, so that of absolute runs with the same start the one added last wins.
    std::ranges::stable_sort(runs, {}, &Run::Start);
}

std::optional<float> Curve::ValueAt(double time, float rest) const {
    if (runs.empty() || time < Start())
        return std::nullopt;
    const Run* absolute = nullptr;
    float offset = 0;
    // Runs that are over count with their last value: {0: 0, 1: 10} with a relative {0.5: 0, 1: 2}
    // gives 7.5 + 1 at 0.75, and 10 + 2 from 1 on.
    for (const Run& run : runs) {
        if (run.Start() > time)
            break;
        if (run.relative)
            offset += run.ValueAt(time);
        else
            absolute = &run;
    }
    return (absolute ? absolute->ValueAt(time) : rest) + offset;
}

// Leaves out finished relative runs, whose offset is there to stay; Pose::Settle takes back only
// this part.
float Curve::SwayAt(double time) const {
    float sway = 0;
    for (const Run& run : runs) {
        if (run.relative && run.Start() <= time && !run.IsOver(time))
            sway += run.ValueAt(time);
    }
    return sway;
}

// Infinite without runs, by which Keyframes finds the curves to drop.
double Curve::Start() const {
    return runs.empty() ? INFINITY : runs.front().Start();
}

double Curve::End() const {
    double end = -INFINITY;
    // Keys from 0 to 0.5 with 3 passes end at 0.5 + 0.5 * 2 = 1.5.
    for (const Run& run : runs)
        end = std::max(end, run.keys.back().time + (std::isinf(run.passes) ? 0 : run.Period() * (run.passes - 1)));
    return end;
}

// Needs a time no earlier than Start, or there is no key before it to index.
float Curve::Run::ValueAt(double time) const {
    if (IsOver(time))
        return keys.back().value;
    // In three passes over 1 to 1.5, a time of 2.2 becomes 1 + 0.2 = 1.2.
    if (passes > 1)
        time = Start() + std::fmod(time - Start(), Period());
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // The wrapped time can round up to that of the last key.
    if (next == keys.end())
        return keys.back().value;

    const auto index = static_cast<std::size_t>(next - keys.begin());
    const Key& last = keys[index - 1];
    if (next->ease == Ease::Step)
        return last.value;
    const double span = next->time - last.time;
    const double t = Eased(next->ease, static_cast<float>((time - last.time) / span));
    const double rise = next->value - last.value;
    // The cubic that leaves and meets the keys at their slopes differs from the straight line by this.
    const double bend =
        smooth ? t * (1 - t) * ((1 - t) * (SlopeAt(index - 1) * span - rise) - t * (SlopeAt(index) * span - rise)) : 0;
    return static_cast<float>(last.value + rise * t + bend);
}

// The slope between the two neighbours, or to the only one at either end: in {0: 0, 1: 1, 2: 4} it
// is 2 at time 1 and 1 at time 0. A run of one key would divide by zero, but ValueAt returns
// before asking.
double Curve::Run::SlopeAt(std::size_t index) const {
    const Key& before = keys[index > 0 ? index - 1 : 0];
    const Key& after = keys[std::min(index + 1, keys.size() - 1)];
    return (after.value - before.value) / (after.time - before.time);
}

} // namespace Engine
