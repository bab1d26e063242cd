#pragma once

#include "blueprints/converters/CellTypes.h"
#include "blueprints/converters/TypeConverterCache.h"

namespace Rowvane {

/// The cell is JSON. An object whose class is not the declared one carries its type's name.
class DefaultTypeConverter : public ITypeConverter {
public:
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;
};

/// Plain JSON, without type names. No type has it unless it is registered.
class JsonConverter final : public DefaultTypeConverter {
public:
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;
};

/// "true" or "false" in any letter case, or 1 or 0.
class BooleanConverter final : public DefaultTypeConverter {
public:
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
};

/// Any arithmetic type: a point for decimals, no grouping, and the shortest text that reads back the same.
class NumberConverter final : public DefaultTypeConverter {
public:
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;
};
using ByteConverter = NumberConverter;
using SByteConverter = NumberConverter;
using Int16Converter = NumberConverter;
using Int32Converter = NumberConverter;
using Int64Converter = NumberConverter;
using UInt16Converter = NumberConverter;
using UInt32Converter = NumberConverter;
using UInt64Converter = NumberConverter;
using DecimalConverter = NumberConverter;
using DoubleConverter = NumberConverter;
using SingleConverter = NumberConverter;

class CharConverter final : public DefaultTypeConverter {
public:
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;
};

class StringConverter final : public DefaultTypeConverter {
public:
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;
};

/// An enumerator's exact name, a number, or names joined by commas, whose values are combined as flags.
class EnumConverter final : public DefaultTypeConverter {
public:
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;
};

/// An optional: none for an empty cell, else what the converter of its content reads.
class NullableConverter final : public DefaultTypeConverter {
public:
    NullableConverter(const TypeInfo& type, TypeConverterCache& converters);

    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;

    const TypeInfo& NullableType;
    const TypeInfo& UnderlyingType;
    const std::shared_ptr<const ITypeConverter> UnderlyingTypeConverter;
};

/// ISO 8601, read as universal time. Anything else is none, and so is a date before 1753.
class DateConverter final : public ITypeConverter {
public:
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;
};

/// A type's own text form, or the JSON that this converter writes.
class ParsedConverter : public DefaultTypeConverter {
public:
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
};
using DateTimeOffsetConverter = ParsedConverter;
using GuidConverter = ParsedConverter;

class UriConverter final : public ParsedConverter {
public:
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;
};

enum class ByteArrayConverterOptions { None = 0, Hexadecimal = 1, Base64 = 2, HexDashes = 4, HexInclude0x = 8 };
BOOST_DESCRIBE_ENUM(ByteArrayConverterOptions, None, Hexadecimal, Base64, HexDashes, HexInclude0x)

constexpr ByteArrayConverterOptions operator|(ByteArrayConverterOptions left, ByteArrayConverterOptions right) {
    return static_cast<ByteArrayConverterOptions>(static_cast<int>(left) | static_cast<int>(right));
}

class ByteArrayConverter final : public DefaultTypeConverter {
public:
    explicit ByteArrayConverter(ByteArrayConverterOptions options = ByteArrayConverterOptions::Hexadecimal |
                                                                    ByteArrayConverterOptions::HexInclude0x);

    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;

private:
    bool Has(ByteArrayConverterOptions option) const { return (options | option) == options; }

    ByteArrayConverterOptions options;
};

/// Base of the formats that are several values with a delimiter between them. Empty values are never dropped.
class DelimitedConverter : public DefaultTypeConverter {
public:
    DelimitedConverter(TypeConverterCache& converters, char delimiter) : converters(converters), delimiter(delimiter) {}

protected:
    TypeConverterCache& converters;
    char delimiter;
};

class ListGenericConverter : public DelimitedConverter {
public:
    using DelimitedConverter::DelimitedConverter;
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;
};

class ArrayGenericConverter final : public ListGenericConverter {
public:
    using ListGenericConverter::ListGenericConverter;
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;
};

class ReadonlyCollectionConverter final : public ListGenericConverter {
public:
    using ListGenericConverter::ListGenericConverter;
    std::string ConvertToString(ObjectRef value) const override;
};

class DictionaryGenericConverter final : public DelimitedConverter {
public:
    DictionaryGenericConverter(TypeConverterCache& converters, char delimiterItem, char delimiterPair)
        : DelimitedConverter(converters, delimiterItem), delimiterPair(delimiterPair) {}

    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;

private:
    char delimiterPair;
};

/// One value for each member of a tuple or vector. An empty cell is none.
class MemberwiseConverter final : public DelimitedConverter {
public:
    using DelimitedConverter::DelimitedConverter;
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;
};
using PairGenericConverter = MemberwiseConverter;
using Tuple3GenericConverter = MemberwiseConverter;
using Vector2Converter = MemberwiseConverter;
using Vector3Converter = MemberwiseConverter;

/// Refuses a collection that has no cell format, such as a set.
class EnumerableConverter final : public DefaultTypeConverter {
public:
    bool ConvertFromString(std::string_view text, ObjectRef value) const override;
    std::string ConvertToString(ObjectRef value) const override;
};

} // namespace Rowvane
