#pragma once

#include "engine/core/Describe.h"
#include "services/config/SerializableDictionary.h"
#include "services/config/Util.h"

namespace Services {

/// One id for each of the two phone platforms. Ids are equal when their `Id` texts are.
class CrossPlatformId {
public:
    CrossPlatformId() = default;
    CrossPlatformId(std::string iosId, std::string androidId)
        : mIosId(std::move(iosId)), mAndroidId(std::move(androidId)) {}
    virtual ~CrossPlatformId() = default;

    virtual std::string IosId() const { return mIosId; }
    virtual std::string AndroidId() const { return mAndroidId; }
    /// The id in use: the back ends know this game as its Android build.
    std::string Id() const { return AndroidId(); }
    std::string ToString() const { return Id(); }

    bool operator==(const CrossPlatformId& other) const { return Id() == other.Id(); }

private:
    std::string mIosId;
    std::string mAndroidId;

    DESCRIBE(CrossPlatformId, (), mIosId, mAndroidId)
};

/// The unit id of an ad, read without surrounding white space. An empty `Id` means that the ad is not configured.
class AdId final : public CrossPlatformId {
public:
    using CrossPlatformId::CrossPlatformId;

    std::string IosId() const override { return Util::AutoTrimId(CrossPlatformId::IosId()); }
    std::string AndroidId() const override { return Util::AutoTrimId(CrossPlatformId::AndroidId()); }

    DESCRIBE(AdId, (CrossPlatformId))
};

using StringAdIdSerializableDictionary = SerializableDictionary<std::string, AdId>;

} // namespace Services
