#include "blueprints/tables/BlueprintFieldHelper.h"

#include "engine/core/Log.h"

namespace Rowvane::BlueprintFieldHelper {
namespace {

TypeConverterCache& Converters() {
    static TypeConverterCache converters;
    return converters;
}

} // namespace

std::string_view GetField(const CsvRow& row, std::string_view name) {
    try {
        return row[name];
    } catch (const std::exception& error) {
        Log::Error(fmt::format("GetField - {}:{}\n    At: {}", name, error.what(), row.Locate(name)));
        return {};
    }
}

void GetField(const CsvRow& row, ObjectRef value, std::size_t index) {
    Converters().Read(row[index], value);
}

void RegisterTypeConverter(const TypeInfo& type, std::shared_ptr<const ITypeConverter> converter) {
    Converters().AddConverter(type, std::move(converter));
}

std::shared_ptr<const ITypeConverter> GetTypeConverter(const TypeInfo& type) {
    return Converters().GetConverter(type);
}

} // namespace Rowvane::BlueprintFieldHelper
