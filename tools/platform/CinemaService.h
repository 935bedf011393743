#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace quorvi {

class ActionTable;
class ServiceDatabase;

// The stand-in's actions of cinema (tables of seed/81-cinema.sql): the films, the cinemas showing
// them and their showtimes; the seat-order page, whose seats link to the page again and whose
// confirm link is the bridge link the app turns into "lockseat"; seat locks (a seat belongs to its
// showing, whichever play row reaches it; a seat locked or sold cannot be locked again, a lock
// lapses after kLockSeconds unless its order was paid, and a cancelled order lets its seats go);
// and the ticket order made from a lock by whoever holds its code, the only way a ticket product
// is ordered, which the order services keep like any other order but pay only while the lock holds.
class CinemaService {
  public:
    static void addActions(ActionTable& table);

    // Why a ticket order cannot be paid now (its lock lapsed or lost its seats), or none; other
    // orders are none. Called in the payment's transaction, so a lock that holds becomes sold.
    static std::optional<std::string> unpayableTicket(ServiceDatabase& database, long long orderId);

    // GET kPagePath?play_id=N[&playdate=yyyy-MM-dd][&seats=r-s,...]: the seat page of a showing
    // with those seats chosen; its links name the day it shows, and a day the play no longer
    // names (the page was shown before midnight) gets kMovedNotice.
    static std::pair<int, std::string> seatPage(ServiceDatabase& database, const std::string& playId,
                                                const std::string& playDate, const std::string& seats);

    // The payment window of the app (900 s from 45 s after the lock) and a little more.
    static constexpr long long kLockSeconds = 960;
    static constexpr int kSeatRows = 6;
    static constexpr int kSeatsPerRow = 8;
    static constexpr int kMostSeats = 4;
    static constexpr const char* kPagePath = "/moviewap/";
    // Digits of a lock's code, the "orderid" of "lockseat".
    static constexpr size_t kLockCodeDigits = 18;

    static constexpr const char* kTakenNotice = "座位已被占用，请重新选座";
    static constexpr const char* kLapsedNotice = "座位锁定已失效，请重新选座";
    static constexpr const char* kMovedNotice = "场次时间已变更，请重新选座";
    static constexpr const char* kSeatsFirstNotice = "电影票请先选座再下单";
};

}  // namespace quorvi
