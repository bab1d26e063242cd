/*
 * Finds the converter for a type and remembers those it derives. `GetConverter` goes from the
 * particular to the general: a stored converter, one for the family of enumerations, one derived
 * from the type's shape, one for read-only collections, and at last a fallback. Derived converters
 * call back into the cache for their parts, so it must outlive them. One mutex guards the map,
 * shared for lookups and exclusive for changes.
 */
#include "blueprints/converters/TypeConverterCache.h"

#include "blueprints/converters/TypeConverters.h"
#include "engine/core/Guid.h"

namespace Rowvane {

void TypeConverterCache::AddConverter(const TypeInfo& type, std::shared_ptr<const ITypeConverter> typeConverter) {
    if (!typeConverter)
        throw std::invalid_argument("typeConverter");
    const std::scoped_lock lock(mutex);
    // The key is the address, so a type must be represented by one `TypeInfo` that stays where it
    // is.
    typeConverters[&type] = std::move(typeConverter);
}

void TypeConverterCache::RemoveConverter(const TypeInfo& type) {
    const std::scoped_lock lock(mutex);
    // Threads that already hold the converter keep it alive through their shared pointer. A type
    // with a derivable shape gets a new converter at its next lookup.
    typeConverters.erase(&type);
}

std::shared_ptr<const ITypeConverter> TypeConverterCache::GetConverter(const TypeInfo& type) {
    if (auto stored = Find(type))
        return stored;
    // Asked before `Derive`, which has an answer for each enumeration and would hide the family's
    // converter. Once an enumeration has a derived converter stored, the lookup above finds that
    // one first.
    if (type.kind == TypeKind::Enum) {
        if (auto ofFamily = Find(TypeOf<EnumBase>()))
            return ofFamily;
    }
    // Made outside the lock, as a converter may ask for others. Of two made at once, both threads get the first.
    if (auto derived = Derive(type)) {
        const std::scoped_lock lock(mutex);
        // `try_emplace` keeps an entry that another thread has stored in the meantime, including
        // one from `AddConverter`.
        return typeConverters.try_emplace(&type, std::move(derived)).first->second;
    }
    if (type.IsA(typeid(ReadOnlyCollectionBase))) {
        if (auto ofFamily = Find(TypeOf<ReadOnlyCollectionBase>()))
            return ofFamily;
    }
    // Collections of no known shape get a converter that throws when used, so the lookup itself
    // still succeeds. Neither fallback is stored.
    if (type.kind == TypeKind::List || type.kind == TypeKind::Map)
        return std::make_shared<EnumerableConverter>();
    return std::make_shared<DefaultTypeConverter>();
}

std::shared_ptr<const ITypeConverter> TypeConverterCache::Find(const TypeInfo& type) {
    const std::shared_lock lock(mutex);
    const auto found = typeConverters.find(&type);
    return found == typeConverters.end() ? nullptr : found->second;
}

std::shared_ptr<const ITypeConverter> TypeConverterCache::Derive(const TypeInfo& type) {
    using enum TypeKind;
    if (type.kind == Enum)
        return std::make_shared<EnumConverter>();
    // The constructor calls `GetConverter` for the inner type, which would deadlock if the lock
    // were held here. It keeps what it gets, so a converter added later for the inner type does
    // not reach it.
    if (type.kind == Optional)
        return std::make_shared<NullableConverter>(type, *this);
    // Stands before the test for plain lists, as an array treats an empty cell differently.
    if (type.IsA(typeid(ArrayBase)))
        return std::make_shared<ArrayGenericConverter>(*this, ',');
    if (type.kind == Map && type.bases.empty())
        return std::make_shared<DictionaryGenericConverter>(*this, ',', ':');
    if (type.kind == List && type.name == "vector")
        return std::make_shared<ListGenericConverter>(*this, ',');
    if (type.id == typeid(Vector2) || type.id == typeid(Vector3))
        return std::make_shared<MemberwiseConverter>(*this, '|');
    // Pairs and triples use ':' so that they can be items of a list, which splits at ',' first:
    // '1:2,3:4' is two pairs.
    if (type.kind == Tuple && (type.members.size() == 2 || type.members.size() == 3))
        return std::make_shared<MemberwiseConverter>(*this, ':');
    return nullptr;
}

void TypeConverterCache::CreateDefaultConverters() {
    using Numbers = boost::mp11::mp_list<std::int8_t, std::int16_t, std::int32_t, std::int64_t, std::uint8_t,
                                         std::uint16_t, std::uint32_t, std::uint64_t, float, double, Decimal>;
    boost::mp11::mp_for_each<Numbers>(
        [this](auto number) { AddConverter(TypeOf<decltype(number)>(), std::make_shared<NumberConverter>()); });
    AddConverter(TypeOf<bool>(), std::make_shared<BooleanConverter>());
    // Stored under its own type, so bytes never reach the list converter that their vector shape
    // would give.
    AddConverter(TypeOf<ByteArray>(), std::make_shared<ByteArrayConverter>());
    AddConverter(TypeOf<char>(), std::make_shared<CharConverter>());
    AddConverter(TypeOf<DateTime>(), std::make_shared<DateConverter>());
    AddConverter(TypeOf<DateTimeOffset>(), std::make_shared<DateTimeOffsetConverter>());
    AddConverter(TypeOf<Guid>(), std::make_shared<GuidConverter>());
    AddConverter(TypeOf<std::string>(), std::make_shared<StringConverter>());
    AddConverter(TypeOf<Uri>(), std::make_shared<UriConverter>());
    // Stored under the base, which `GetConverter` looks up for types that derive from it.
    AddConverter(TypeOf<ReadOnlyCollectionBase>(), std::make_shared<ReadonlyCollectionConverter>(*this, ','));
}

} // namespace Rowvane
