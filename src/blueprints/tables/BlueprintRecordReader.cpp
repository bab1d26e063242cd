#include "blueprints/tables/BlueprintRecordReader.h"

#include "blueprints/tables/BlueprintFieldHelper.h"
#include "blueprints/tables/GenericBlueprintReader.h"
#include "engine/core/TypeRegistry.h"

namespace Rowvane {
namespace {

/// Calls `read`, and adds the table, the member and the place in the file to what it throws.
template <class Read>
void NamingTheCell(const TypeInfo& table, std::string_view member, const CsvRow& row, Read read) {
    const auto describe = [&](const std::exception& error) {
        std::string message = fmt::format("{} - {}- {}", table.fullName, member, error.what());
        if (!message.ends_with('\n'))
            message += '\n';
        return message + "    At: " + row.Locate(member);
    };
    try {
        read();
    } catch (const std::out_of_range& error) {
        throw FieldDontExistInBlueprint(describe(error));
    } catch (const std::exception& error) {
        throw std::runtime_error(describe(error));
    }
}

const CustomTypeConverterAttribute* InheritedConverterOf(const TypeInfo& type) {
    const auto* found = type.FindAttribute<CustomTypeConverterAttribute>();
    for (auto base = type.bases.begin(); !found && base != type.bases.end(); ++base)
        found = InheritedConverterOf(base->type());
    return found;
}

bool IsNested(const TypeInfo& owner, const MemberInfo& member) {
    const auto namesMember = [&](const auto& attribute) {
        const auto* nested = dynamic_cast<const NestedBlueprintAttribute*>(attribute.get());
        return nested && nested->MemberName == member.name;
    };
    return std::ranges::any_of(owner.attributes, namesMember) ||
           std::ranges::any_of(owner.bases, [&](const BaseInfo& base) { return IsNested(base.type(), member); });
}

bool MayBeNone(const TypeInfo& type) {
    return type.kind == TypeKind::Optional || type.kind == TypeKind::Pointer;
}

void SetNested(ObjectRef member, const Boxed& record) {
    if (member.type->kind == TypeKind::Pointer)
        member.type->hold(member.address, record);
    else if (member.type->kind == TypeKind::Optional)
        CopyMembers(record.View(), {member.type->emplace(member.address), record.type});
    else
        CopyMembers(record.View(), member);
}

std::size_t WidthOf(const RawData& rows) {
    return rows.empty() ? 0 : std::ranges::max(rows | std::views::transform(std::ranges::size));
}

/// Puts `block` to the right of everything in `rows`, so that each cell stays under its own header.
void AppendColumns(RawData& rows, const RawData& block) {
    const std::size_t width = WidthOf(rows);
    rows.resize(std::max(rows.size(), block.size()));
    for (std::size_t index = 0; index < block.size(); ++index) {
        rows[index].resize(width);
        rows[index].insert(rows[index].end(), block[index].begin(), block[index].end());
    }
}

} // namespace

const BlueprintRecordReader& BlueprintRecordReader::For(const TypeInfo& blueprintType, const TypeInfo& recordType) {
    // Recursive, because a reader asks for those of its nested members while it is built.
    static std::recursive_mutex mutex;
    static std::map<std::pair<const TypeInfo*, const TypeInfo*>, std::unique_ptr<BlueprintRecordReader>> readers;
    const std::scoped_lock lock(mutex);
    auto& reader = readers[{&blueprintType, &recordType}];
    if (!reader)
        reader = std::make_unique<BlueprintRecordReader>(blueprintType, recordType);
    return *reader;
}

BlueprintRecordReader::BlueprintRecordReader(const TypeInfo& blueprintType, const TypeInfo& recordType)
    : blueprintType(blueprintType), recordType(recordType) {
    Setup();
}

void BlueprintRecordReader::Setup() {
    if (const auto* own = recordType.FindAttribute<CsvHeaderKeyAttribute>())
        RequireKey = own->HeaderKey;
    else if (const auto* holders = blueprintType.FindAttribute<CsvHeaderKeyAttribute>())
        RequireKey = holders->HeaderKey;

    for (const MemberInfo& member : BlueprintFieldHelper::GetAllFieldAndProperties(recordType)) {
        const TypeInfo& type = member.type();
        if (type.IsA(typeid(IBlueprintCollection))) {
            blueprintCollectionMemberInfos.push_back({&member, &For(type, type.element())});
        } else if (IsNested(recordType, member)) {
            const TypeInfo& nested = MayBeNone(type) ? type.element() : type;
            nestedMemberInfoToRecordReader.push_back({&member, &For(nested, nested)});
        } else {
            if (RequireKey.empty())
                RequireKey = member.name;
            fieldAndProperties.push_back(&member);
        }
    }
    customTypeConverter = InheritedConverterOf(recordType);
}

Boxed BlueprintRecordReader::GetRecord(const CsvRow& row, void* lastRecord) const {
    if (customTypeConverter) {
        Boxed record = customTypeConverter->TypeConverter->ConvertFromCsv(row);
        if (record && !record.type->IsA(recordType.id))
            throw std::logic_error(fmt::format("The converter of {} made a {}", recordType.name, record.type->name));
        return record;
    }
    if (BlueprintFieldHelper::GetField(row, RequireKey).empty()) {
        if (lastRecord)
            OfferToCollections(row, lastRecord);
        return {};
    }

    Boxed record = recordType.Create();
    void* const address = record.object.get();
    for (const MemberInfo* member : fieldAndProperties)
        ReadColumn(row, member->name, member->In(address));
    for (const auto& [member, reader] : nestedMemberInfoToRecordReader) {
        if (const Boxed nested = reader->GetRecord(row))
            SetNested(member->In(address), nested);
    }
    OfferToCollections(row, address);
    return record;
}

void BlueprintRecordReader::ReadColumn(const CsvRow& row, std::string_view column, ObjectRef value) const {
    NamingTheCell(blueprintType, column, row, [&] { BlueprintFieldHelper::GetField(row, value, row.IndexOf(column)); });
}

void BlueprintRecordReader::OfferToCollections(const CsvRow& row, void* record) const {
    for (const auto& [member, reader] : blueprintCollectionMemberInfos) {
        auto& collection = *member->In(record).As<IBlueprintCollection>();
        collection.reader = reader;
        collection.Add(row);
    }
}

void BlueprintRecordReader::ThrowDuplicateKey(const CsvRow& row) const {
    throw std::invalid_argument(fmt::format("{} - {}: the key '{}' has already been added", blueprintType.fullName,
                                            row.Locate(RequireKey), row[RequireKey]));
}

RawData BlueprintRecordReader::ToRawData(const void* record, bool containHeader) const {
    void* const address = const_cast<void*>(record);
    RawData rows(containHeader ? 2 : 1);
    for (const MemberInfo* member : fieldAndProperties) {
        if (containHeader)
            rows.front().emplace_back(member->name);
        rows.back().push_back(
            address ? BlueprintFieldHelper::GetTypeConverter(member->type())->ConvertToString(member->In(address))
                    : "");
    }
    if (!address)
        return rows;
    for (const auto& [member, reader] : nestedMemberInfoToRecordReader) {
        const ObjectRef value = member->In(address);
        const ObjectRef nested = MayBeNone(*value.type) ? value.type->content(value.address) : value;
        AppendColumns(rows, reader->ToRawData(nested.address, containHeader));
    }
    for (const auto& [member, reader] : blueprintCollectionMemberInfos) {
        auto& collection = *member->In(address).As<IBlueprintCollection>();
        collection.reader = reader;
        const RawData inner = collection.ToRawData(containHeader);
        AppendColumns(rows, inner.empty() ? reader->ToRawData(nullptr, containHeader) : inner);
    }
    return rows;
}

const BlueprintRecordReader& IBlueprintCollection::Reader(const TypeInfo& declaredType) const {
    if (!reader) {
        const TypeRegistry* types = TypeRegistry::TryCurrent();
        const TypeInfo* ownType = types ? types->Find(typeid(*this)) : nullptr;
        reader = &BlueprintRecordReader::For(ownType ? *ownType : declaredType, declaredType.element());
    }
    return *reader;
}

void IBlueprintCollection::AppendRawData(RawData& rows, const TypeInfo& declaredType, const void* record,
                                         bool containHeader) const {
    std::ranges::move(Reader(declaredType).ToRawData(record, containHeader && rows.empty()), std::back_inserter(rows));
}

void GenericBlueprintReaderByCol::DeserializeFromCsv(std::string_view rawCsv, std::string_view file) {
    const ObjectRef table = ReflectDynamic(*this);
    CsvRow::ForEach(
        rawCsv,
        [&](const CsvRow& row) {
            if (const MemberInfo* member = table.type->FindMember(row[0])) {
                NamingTheCell(*table.type, member->name, row,
                              [&] { BlueprintFieldHelper::GetField(row, member->In(table.address), 1); });
            }
        },
        file);
}

} // namespace Rowvane
