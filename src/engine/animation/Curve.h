#pragma once

#include <functional>

#include "engine/animation/Ease.h"
#include "engine/assets/Asset.h"
#include "engine/assets/ContentNode.h"

namespace Engine {

/// One number over time: `{0: 0, 0.3 OutBack: 1}`, or a list of such runs of keys. See docs/content.md.
class Curve final : public Asset {
public:
    /// The number that a key's value stands for; none to leave the key out.
    using ValueReader = std::function<std::optional<float>(const ContentNode&)>;

    void Read(const ContentNode& node, ContentReader& reader) override;
    /// Adds the runs in `node`. A `stepped` curve never takes values between its keys.
    void AddRuns(const ContentNode& node, ContentReader& reader, const ValueReader& readValue, bool stepped);

    /// The absolute run that began last, or else `rest`, plus every relative run; none before the first key.
    std::optional<float> ValueAt(double time, float rest = 0) const;
    /// What the relative runs that are under way add at that time.
    float SwayAt(double time) const;
    double Start() const;
    /// An endless run counts with one pass.
    double End() const;

private:
    struct Key {
        double time;
        float value;
        /// Of the way to this key.
        Ease ease;
    };
    struct Run {
        std::vector<Key> keys;
        /// Infinite for an endless run.
        double passes = 1;
        bool relative = false;
        bool smooth = false;

        double Start() const { return keys.front().time; }
        double Period() const { return keys.back().time - Start(); }
        bool IsOver(double time) const { return Period() <= 0 || time >= Start() + Period() * passes; }
        float ValueAt(double time) const;
        double SlopeAt(std::size_t index) const;
    };

    /// By their starts.
    std::vector<Run> runs;

    DESCRIBE(Curve, (Asset))
};

} // namespace Engine
