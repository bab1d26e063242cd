#include "blueprints/tables/CsvRow.h"

#include <csv.h>
#include <fmt/format.h>

namespace Rowvane {
namespace {

constexpr std::size_t ambiguous = std::numeric_limits<std::size_t>::max();
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

class CsvRow::Parser {
public:
    Parser(const std::function<void(const CsvRow&)>& visit, std::string_view file) : visit(visit) {
        row.file = file;
        csv_init(&parser, CSV_REPALL_NL);
        csv_set_space_func(&parser, [](unsigned char) { return 0; });
    }
    ~Parser() { csv_free(&parser); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    void Parse(std::string_view csv) {
        const bool isRead = csv_parse(&parser, csv.data(), csv.size(), OnCell, OnRowEnd, this) == csv.size();
        // A stray quote inside a cell is harmless, but one that is never closed has swallowed the rest of the file.
        csv_set_opts(&parser, CSV_STRICT | CSV_STRICT_FINI);
        const bool isComplete = isRead && csv_fini(&parser, OnCell, OnRowEnd, this) == 0;
        if (error)
            std::rethrow_exception(error);
        if (!isComplete)
            throw std::runtime_error(fmt::format("{}: a quoted cell is never closed", row.Locate()));
    }

private:
    /// No exception may pass through the C library: the first is kept, and the remaining text ignored.
    template <class Action>
    static void Guarded(void* context, Action action) {
        Parser& self = *static_cast<Parser*>(context);
        try {
            if (!self.error)
                action(self);
        } catch (...) {
            self.error = std::current_exception();
        }
    }

    static void OnCell(void* bytes, std::size_t size, void* context) {
        Guarded(context,
                [&](Parser& self) { self.row.cells.emplace_back(std::string_view(static_cast<char*>(bytes), size)); });
    }

    static void OnRowEnd(int terminator, void* context) {
        Guarded(context, [&](Parser& self) { self.EndRow(terminator); });
    }

    void EndRow(int terminator) {
        const bool completesCrLf = std::exchange(lastTerminator, terminator) == '\r' && terminator == '\n';
        if (row.cells.empty()) {
            row.number += completesCrLf ? 0 : 1;
            return;
        }
        if (row.header.empty())
            TakeHeader();
        else
            visit(row);
        row.cells.clear();
        ++row.number;
    }

    void TakeHeader() {
        row.header = row.cells;
        for (std::size_t index = 0; index < row.header.size(); ++index) {
            if (const auto [column, isNew] = row.columns.emplace(row.header[index], index); !isNew)
                column->second = ambiguous;
        }
    }

    const std::function<void(const CsvRow&)>& visit;
    csv_parser parser{};
    CsvRow row;
    int lastTerminator = 0;
    std::exception_ptr error;
};

void CsvRow::ForEach(std::string_view csv, const std::function<void(const CsvRow&)>& visit, std::string_view file) {
    if (csv.starts_with(byteOrderMark))
        csv.remove_prefix(byteOrderMark.size());
    Parser(visit, file).Parse(csv);
}

std::size_t CsvRow::IndexOf(std::string_view column) const {
    const auto found = columns.find(column);
    if (found == columns.end())
        throw std::out_of_range(fmt::format("No column is named '{}'", column));
    if (found->second == ambiguous)
        throw std::invalid_argument(fmt::format("The column name '{}' is ambiguous", column));
    return found->second;
}

std::string CsvRow::Locate(std::string_view column) const {
    std::string place = file.empty() ? fmt::format("row {}", number) : fmt::format("{}, row {}", file, number);
    return column.empty() ? place : fmt::format("{}, column {}", place, column);
}

} // namespace Rowvane
