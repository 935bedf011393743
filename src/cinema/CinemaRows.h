#pragma once

#include <memory>

namespace platform {
class TableView;
class View;
struct IndexPath;
}  // namespace platform

namespace quorvi {

class CinemaGroupTableViewCell;
class CinemaHeaderTableViewCell;
class CinemaTicketsTableViewCell;
class CinemaTicketsTableViewCellDelegate;
class FilmProduct;
class MoviesPartnerList;
class PartnerDetail;
class PlayInfo;

// The rows of the cinema page's tables, each filled afresh from its record.
class CinemaRows {
  public:
    // The cinema's name, icons and score from the list it was opened from, the address from its detail.
    static std::shared_ptr<CinemaHeaderTableViewCell> headerRow(
        platform::TableView& table, const std::shared_ptr<MoviesPartnerList>& cinema,
        const std::shared_ptr<PartnerDetail>& detail);
    // A group ticket, or the row that expands the list ("点击展开更多"); no product leaves the ticket's texts
    // as they were.
    static std::shared_ptr<CinemaGroupTableViewCell> groupRow(platform::TableView& table, bool expand,
                                                              const std::shared_ptr<FilmProduct>& product);
    // A showtime whose select button reports to `delegate`; no play leaves the row as it was.
    static std::shared_ptr<CinemaTicketsTableViewCell> showtimeRow(
        platform::TableView& table, const std::shared_ptr<PlayInfo>& play, const platform::IndexPath& path,
        const std::shared_ptr<CinemaTicketsTableViewCellDelegate>& delegate);
    // "团购购票" over the group tickets.
    static std::shared_ptr<platform::View> groupHeader();
};

}  // namespace quorvi
