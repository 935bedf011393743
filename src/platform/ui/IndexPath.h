#pragma once

#include <compare>
#include <string>

namespace platform {

// A row of a table (or an item of a collection) within its section; ordered section first.
struct IndexPath {
    int section = 0;
    int row = 0;

    // Collections call the row an item.
    int item() const { return row; }
    static IndexPath forItem(int item, int section) { return {section, item}; }

    auto operator<=>(const IndexPath&) const = default;
    bool operator==(const IndexPath&) const = default;
    std::string description() const {
        return "[" + std::to_string(section) + ", " + std::to_string(row) + "]";
    }
};

}  // namespace platform
