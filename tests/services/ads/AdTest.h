#pragma once

#include <gmock/gmock.h>

#include "services/ads/IAdServices.h"
#include "support/ServicesApp.h"

namespace Services {

using Platform::AdFormat;
using Platform::AdOutcome;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::StandIns;

inline AdId Unit(const std::string& id) {
    return {"", id};
}

/// When, in seconds of game time, a network was asked for which unit of one format.
class Requests : public Owner {
public:
    Requests(Platform::LocalAdNetwork& network, AdFormat watched) {
        network.Requested.Subscribe(*this, [this, watched](AdFormat format, const std::string& unitId) {
            if (format == watched) {
                units.push_back(unitId);
                times.push_back(Time::Now());
            }
        });
    }

    /// The whole seconds from each request to the next.
    std::vector<int> Gaps() const {
        std::vector<int> gaps;
        for (std::size_t i = 1; i < times.size(); ++i)
            gaps.push_back(static_cast<int>(std::lround(times[i] - times[i - 1])));
        return gaps;
    }

    std::vector<std::string> units;
    std::vector<double> times;
};

class AdTest : public testing::Test {
protected:
    /// Starts, and forgets what the start itself reported.
    void Start() {
        app.Start();
        app.TakeAdSignals();
        app.sdk.TakeSent("firebase");
        app.sdk.TakeSent("appsflyer");
    }

    Testing::ServicesApp app;
};

} // namespace Services
