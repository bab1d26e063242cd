#pragma once

#include "engine/core/Json.h"
#include "foundation/logging/ILogService.h"
#include "foundation/persistence/IHandleUserDataServices.h"

namespace Brevant {

/// Everything about saving records but the storage itself: one JSON text for each class.
class BaseHandleUserDataServices : public Owner, public IHandleUserDataServices {
public:
    static constexpr std::string_view UserDataPrefix = "LD-";
    /// Added to a record's key to keep a text that could not be read.
    static constexpr std::string_view DamagedSuffix = ".damaged";
    /// Far above any record the game keeps, the largest of which holds a few kilobytes.
    static constexpr std::size_t MaxRecordBytes = 16 << 20;
    static constexpr Json::Options JsonSetting{.typeNames = true};

    explicit BaseHandleUserDataServices(ILogService& logService) : logService(logService) {}

    static std::string KeyOf(const TypeInfo& type) { return std::string(UserDataPrefix) + type.name; }

    using IHandleUserDataServices::Load;
    using IHandleUserDataServices::Save;
    Task<> Save(Boxed data, bool force) override;
    Task<std::vector<Boxed>> Load(std::vector<const TypeInfo*> types) override;
    Task<> SaveAll() override;
    void ReplaceCached(ObjectRef live) override;

protected:
    struct StoredText {
        std::string key;
        std::string json;
    };

    virtual Task<> SaveJsons(std::vector<StoredText> values) = 0;
    /// In the order of `keys`; empty for a key with no entry.
    virtual Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) = 0;
    /// Tells the player that records of hers could not be read and start again.
    virtual void TellDamaged() = 0;

private:
    /// A fresh record where the stored text gives none; a text that was there then goes into `damaged`.
    Boxed MakeRecord(const TypeInfo& type, const StoredText& stored, std::vector<StoredText>& damaged);

    ILogService& logService;
    OrderedMap<std::string, Boxed> userDataCache;

    DESCRIBE(BaseHandleUserDataServices, (IHandleUserDataServices))
};

} // namespace Brevant
