#pragma once

#include "foundation/collections/Elements.h"

namespace Brevant {

/// A rectangle of cells, stored row by row. Cell [x, y] is in row x and column y.
template <class T>
class Grid {
public:
    Grid(int rows, int columns) : rows(rows), columns(columns) {
        if (rows < 0 || columns < 0)
            throw std::out_of_range("A grid cannot have a negative size");
        cells.resize(static_cast<std::size_t>(rows) * columns);
    }

    int Rows() const { return rows; }
    int Columns() const { return columns; }

    /// Throws `std::out_of_range` for a cell outside the grid.
    decltype(auto) At(int x, int y) { return cells[Offset(x, y)]; }
    decltype(auto) At(int x, int y) const { return cells[Offset(x, y)]; }

    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

private:
    std::size_t Offset(int x, int y) const {
        return Elements::CheckedIndex(x, rows) * columns + Elements::CheckedIndex(y, columns);
    }

    int rows;
    int columns;
    std::vector<T> cells;
};

template <class T>
concept AnyGrid = std::same_as<std::remove_cvref_t<T>, Grid<Elements::Of<T>>>;

} // namespace Brevant
