#pragma once

namespace quorvi {

class CinemaTicketsTableViewCell;

// The screen that lists showtimes hears of a row's select button.
class CinemaTicketsTableViewCellDelegate {
  public:
    virtual ~CinemaTicketsTableViewCellDelegate() = default;
    virtual void didShowOnlineAction(CinemaTicketsTableViewCell& cell) = 0;
};

}  // namespace quorvi
