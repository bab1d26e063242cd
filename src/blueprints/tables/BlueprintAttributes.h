#pragma once

#include "blueprints/Prelude.h"
#include "blueprints/tables/CsvRow.h"
#include "engine/core/TypeOf.h"

namespace Rowvane {

enum class BlueprintScope { Client, Server, Both, CLI };
BOOST_DESCRIBE_ENUM(BlueprintScope, Client, Server, Both, CLI)

/// On a table: which file it is read from.
struct BlueprintReaderAttribute : Attribute {
    explicit BlueprintReaderAttribute(std::string dataPath, bool isLoadFromResource = false,
                                      Rowvane::BlueprintScope scope = Rowvane::BlueprintScope::Both)
        : DataPath(std::move(dataPath)), IsLoadFromResource(isLoadFromResource), BlueprintScope(scope) {}

    /// The file's name, without extension.
    std::string DataPath;
    /// Whether the shipped file is read even when the other tables come from the web.
    bool IsLoadFromResource;
    /// The app never reads a `Server` table.
    Rowvane::BlueprintScope BlueprintScope;
};

/// Names the key column: on a record, else on the table or collection that holds it. The default is the record's first
/// plain member.
struct CsvHeaderKeyAttribute : Attribute {
    explicit CsvHeaderKeyAttribute(std::string headerKey) : HeaderKey(std::move(headerKey)) {}

    std::string HeaderKey;
};

/// On a record, once for each member that is itself a record (or an optional one) to be read from the same row.
struct NestedBlueprintAttribute : Attribute {
    explicit NestedBlueprintAttribute(std::string memberName) : MemberName(std::move(memberName)) {}

    std::string MemberName;
};

class ICustomTypeConverter {
public:
    virtual ~ICustomTypeConverter() = default;
    /// The row's record, or nothing when it holds none.
    virtual Boxed ConvertFromCsv(const CsvRow& row) const = 0;
    virtual std::string ConvertToString(ObjectRef value) const = 0;
};

/// On a record or a base of it: the whole row goes to one converter instead of being read column by column.
struct CustomTypeConverterAttribute : Attribute {
    template <class Converter>
    explicit CustomTypeConverterAttribute(Converter converter)
        : TypeConverter(std::make_shared<Converter>(std::move(converter))) {
        static_assert(std::derived_from<Converter, ICustomTypeConverter>, "Type does not implement ITypeConverter");
    }

    std::shared_ptr<const ICustomTypeConverter> TypeConverter;
};

} // namespace Rowvane
