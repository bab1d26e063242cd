#pragma once

#include "blueprints/tables/BlueprintRecordReader.h"
#include "engine/core/OrderedMap.h"

namespace Rowvane {

/// Records that are filled row by row. As a member of a record it is a nested table: it starts on the record's own row
/// and goes on through the rows below whose outer key is empty.
class IBlueprintCollection {
public:
    virtual ~IBlueprintCollection() = default;

    virtual void Add(const CsvRow& row) = 0;
    virtual RawData ToRawData(bool containHeader = false) const = 0;
    virtual void CleanUp() = 0;

protected:
    IBlueprintCollection() = default;
    IBlueprintCollection(const IBlueprintCollection&) = default;
    IBlueprintCollection& operator=(const IBlueprintCollection&) = default;

    /// The reader for the collection's own class, whose attributes may name the key column.
    const BlueprintRecordReader& Reader(const TypeInfo& declaredType) const;
    void AppendRawData(RawData& rows, const TypeInfo& declaredType, const void* record, bool containHeader) const;

private:
    friend class BlueprintRecordReader;

    mutable const BlueprintRecordReader* reader = nullptr;
};

/// `BlueprintByRow<Key, Record>` is a map in file order; `BlueprintByRow<Record>` is a list.
template <class TKey, class TRecord = void>
class BlueprintByRow : public OrderedMap<TKey, TRecord>, public IBlueprintCollection {
public:
    void Add(const CsvRow& row) override {
        const BlueprintRecordReader& records = Reader(TypeOf<BlueprintByRow>());
        const Boxed record = records.GetRecord(row, this->empty() ? nullptr : &std::prev(this->end()).value());
        if (!record)
            return;
        TKey key{};
        records.ReadKey(row, Reflect(key));
        if (!this->try_emplace(std::move(key), std::move(*record.View().As<TRecord>())).second)
            records.ThrowDuplicateKey(row);
    }

    RawData ToRawData(bool containHeader = false) const override {
        RawData rows;
        for (const auto& [key, record] : *this)
            AppendRawData(rows, TypeOf<BlueprintByRow>(), &record, containHeader);
        return rows;
    }

    void CleanUp() override { this->clear(); }

    DESCRIBE(BlueprintByRow, (IBlueprintCollection))
};

template <class TRecord>
class BlueprintByRow<TRecord, void> : public std::vector<TRecord>, public IBlueprintCollection {
public:
    void Add(const CsvRow& row) override {
        if (const Boxed record =
                Reader(TypeOf<BlueprintByRow>()).GetRecord(row, this->empty() ? nullptr : &this->back()))
            this->push_back(std::move(*record.View().As<TRecord>()));
    }

    RawData ToRawData(bool containHeader = false) const override {
        RawData rows;
        for (const TRecord& record : *this)
            AppendRawData(rows, TypeOf<BlueprintByRow>(), &record, containHeader);
        return rows;
    }

    void CleanUp() override { this->clear(); }

    DESCRIBE(BlueprintByRow, (IBlueprintCollection))
};

} // namespace Rowvane
