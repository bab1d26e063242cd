#pragma once

#include <shared_mutex>
#include <unordered_map>

#include "blueprints/Prelude.h"
#include "engine/core/TypeOf.h"

namespace Rowvane {

/// A cell format. Converters keep nothing between calls and are shared by all threads.
class ITypeConverter {
public:
    virtual ~ITypeConverter() = default;

    /// Overwrites `value`. False when the cell means "none", and `value` is then its type's default.
    /// Throws `std::out_of_range` for a cell with too few values in it, and another error for any other fault.
    virtual bool ConvertFromString(std::string_view text, ObjectRef value) const = 0;
    virtual std::string ConvertToString(ObjectRef value) const = 0;
};

/// Picks the converter for a type. Safe from any thread. No format depends on the machine's locale.
class TypeConverterCache {
public:
    TypeConverterCache() { CreateDefaultConverters(); }

    /// Stores or replaces. A converter for `EnumBase` serves every enumeration that has none of its own.
    void AddConverter(const TypeInfo& type, std::shared_ptr<const ITypeConverter> typeConverter);
    void RemoveConverter(const TypeInfo& type);
    std::shared_ptr<const ITypeConverter> GetConverter(const TypeInfo& type);

    bool Read(std::string_view text, ObjectRef value) {
        return GetConverter(*value.type)->ConvertFromString(text, value);
    }
    std::string Write(ObjectRef value) { return GetConverter(*value.type)->ConvertToString(value); }

private:
    void CreateDefaultConverters();
    std::shared_ptr<const ITypeConverter> Find(const TypeInfo& type);
    /// The converter that follows from the type's shape, if one does.
    std::shared_ptr<const ITypeConverter> Derive(const TypeInfo& type);

    std::shared_mutex mutex;
    std::unordered_map<const TypeInfo*, std::shared_ptr<const ITypeConverter>> typeConverters;
};

} // namespace Rowvane
