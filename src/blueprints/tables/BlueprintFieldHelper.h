#pragma once

#include "blueprints/converters/TypeConverterCache.h"
#include "blueprints/tables/CsvRow.h"

/// Reads single cells. Safe from any thread.
namespace Rowvane::BlueprintFieldHelper {

/// The text of the named column; empty, with an error logged, when there is not exactly one such column.
std::string_view GetField(const CsvRow& row, std::string_view name);

/// Reads the cell at `index` into `value` with the converter of its type.
void GetField(const CsvRow& row, ObjectRef value, std::size_t index);

template <class T>
T GetField(const CsvRow& row, std::size_t index) {
    T value{};
    GetField(row, Reflect(value), index);
    return value;
}

template <class T>
T GetField(const CsvRow& row, std::string_view name) {
    return GetField<T>(row, row.IndexOf(name));
}

inline const std::vector<MemberInfo>& GetAllFieldAndProperties(const TypeInfo& type) {
    return type.members;
}

/// Gives a type its own cell format, in every table.
void RegisterTypeConverter(const TypeInfo& type, std::shared_ptr<const ITypeConverter> converter);
std::shared_ptr<const ITypeConverter> GetTypeConverter(const TypeInfo& type);

} // namespace Rowvane::BlueprintFieldHelper
