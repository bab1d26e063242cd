#pragma once

#include "blueprints/tables/BlueprintByRow.h"
#include "engine/core/Log.h"

/// Declares a keyed table, from inside it. The arguments after the type are those of `BlueprintReaderAttribute`:
/// `struct Levels : GenericBlueprintReaderByRow<int, LevelRecord> { BLUEPRINT(Levels, "Levels", true) };`
#define BLUEPRINT(Type, ...)                                                                                           \
    DESCRIBE(Type, (GenericBlueprintReaderByRow))                                                                      \
    ATTRIBUTES(Type, ::Rowvane::BlueprintReaderAttribute(__VA_ARGS__))

namespace Rowvane {

/// A table. Every registered one is bound in the app's container and read at start.
class IGenericBlueprintReader {
public:
    virtual ~IGenericBlueprintReader() = default;

    /// Blocks; the loader calls it on a worker thread. An error leaves what was read before the faulty row. `file`
    /// names the text in messages.
    virtual void DeserializeFromCsv(std::string_view rawCsv, std::string_view file = {}) = 0;
};

class InvalidDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A table with one record for each key. A record's described members are its columns and nested tables.
template <class TKey, class TRecord>
class GenericBlueprintReaderByRow : public BlueprintByRow<TKey, TRecord>, public IGenericBlueprintReader {
public:
    void DeserializeFromCsv(std::string_view rawCsv, std::string_view file = {}) override {
        this->CleanUp();
        CsvRow::ForEach(rawCsv, [this](const CsvRow& row) { this->Add(row); }, file);
        // Every look-up in it would fail, far from the cause.
        if (this->empty() && !file.empty())
            Log::Error(fmt::format("{}: the table has no rows", file));
    }

    RawData SerializeToRawData() const { return this->ToRawData(true); }

    /// Throws `InvalidDataError` for an id that is not there.
    const TRecord& GetDataById(const TKey& id) const {
        const auto found = this->find(id);
        if (found == this->end())
            throw InvalidDataError(
                fmt::format("Blueprint {} doesn't contain Id {}", ShortNameOf(typeid(*this)), TextOf(id)));
        return found->second;
    }

    DESCRIBE(GenericBlueprintReaderByRow, (IBlueprintCollection, IGenericBlueprintReader))
};

/// A table of single values: each row names one of the subclass's described members and gives its value.
class GenericBlueprintReaderByCol : public IGenericBlueprintReader {
public:
    void DeserializeFromCsv(std::string_view rawCsv, std::string_view file = {}) override;

    DESCRIBE(GenericBlueprintReaderByCol, (IGenericBlueprintReader))
};

} // namespace Rowvane
