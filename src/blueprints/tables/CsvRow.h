#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Rowvane {

/// One row of a CSV text whose first row names the columns.
class CsvRow {
public:
    /// Calls `visit` for every row below the header. A byte-order mark and blank lines are skipped, and spaces kept.
    /// `file` names the text in messages.
    static void ForEach(std::string_view csv, const std::function<void(const CsvRow&)>& visit,
                        std::string_view file = {});

    /// Throws `std::out_of_range` when no column has the name, and `std::invalid_argument` when several have.
    std::size_t IndexOf(std::string_view column) const;
    /// Empty beyond the end of a short row.
    std::string_view operator[](std::size_t index) const {
        return index < cells.size() ? cells[index] : std::string_view();
    }
    std::string_view operator[](std::string_view column) const { return (*this)[IndexOf(column)]; }

    /// For messages: "Levels.csv, row 3, column Title", with rows counted as a spreadsheet does.
    std::string Locate(std::string_view column = {}) const;

private:
    class Parser;

    std::vector<std::string> header;
    std::unordered_map<std::string_view, std::size_t> columns;
    std::vector<std::string> cells;
    std::size_t number = 1;
    std::string_view file;
};

} // namespace Rowvane
