#pragma once

namespace platform {
class LayoutBuilder;
class TableView;
}  // namespace platform

namespace quorvi {

// The cinema page: the bar (back, title, map, search, share) over a scroll view stacking its four
// tables, and the sizes the stack is measured in.
class CinemaLayout {
  public:
    static constexpr double kHeaderRow = 90;
    static constexpr double kGroupRow = 80;
    static constexpr double kExpandRow = 44;
    static constexpr double kGroupHeader = 20;
    static constexpr double kMovieRow = 260;
    static constexpr double kShowtimeRow = 50;
    // The header and the movie row above the showtimes, less what the layout overlaps.
    static constexpr double kFixedContent = 370;

    static void screen(platform::LayoutBuilder& b);

    static void setHeight(platform::TableView& table, double height);
    static void setTop(platform::TableView& table, double top);
};

}  // namespace quorvi
