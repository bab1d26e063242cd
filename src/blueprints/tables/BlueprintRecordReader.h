#pragma once

#include "blueprints/tables/BlueprintAttributes.h"

namespace Rowvane {

/// Rows of cell texts.
using RawData = std::vector<std::vector<std::string>>;

/// A row lacks a column, or a cell lacks one of its values.
class FieldDontExistInBlueprint : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns rows into the records of one table or collection class, and back. It holds nothing of a particular read, so
/// all collections of a class share one, on any thread.
class BlueprintRecordReader {
public:
    /// The reader for `recordType` records held by a `blueprintType`, built on first use.
    static const BlueprintRecordReader& For(const TypeInfo& blueprintType, const TypeInfo& recordType);

    BlueprintRecordReader(const TypeInfo& blueprintType, const TypeInfo& recordType);

    /// The record that `row` starts. A row without a key starts none, and goes to the collections of `lastRecord`.
    Boxed GetRecord(const CsvRow& row, void* lastRecord = nullptr) const;
    /// Reads the row's key cell into `key`.
    void ReadKey(const CsvRow& row, ObjectRef key) const { ReadColumn(row, RequireKey, key); }
    [[noreturn]] void ThrowDuplicateKey(const CsvRow& row) const;

    /// The header row, if asked for, and the rows of the record; without a record, a row of empty cells.
    RawData ToRawData(const void* record, bool containHeader) const;

    std::string RequireKey;

private:
    struct Inner {
        const MemberInfo* member;
        const BlueprintRecordReader* reader;
    };

    void Setup();
    void ReadColumn(const CsvRow& row, std::string_view column, ObjectRef value) const;
    void OfferToCollections(const CsvRow& row, void* record) const;

    const TypeInfo& blueprintType;
    const TypeInfo& recordType;
    std::vector<const MemberInfo*> fieldAndProperties;
    std::vector<Inner> blueprintCollectionMemberInfos;
    std::vector<Inner> nestedMemberInfoToRecordReader;
    const CustomTypeConverterAttribute* customTypeConverter = nullptr;
};

} // namespace Rowvane
