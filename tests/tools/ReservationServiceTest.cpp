/*
 * Tests the booking (reservation) endpoints for the sample customer. It lists bookings by the
 * state of their first order, with paging, decodes each booking into ReserveListInfo with its
 * orders in quanArray, and fetches one booking's detail by group id or by order id. Three helpers
 * hold the request defaults: bookings for the list, groups for the group ids in answer order, and
 * detail for the detail request. Every expectation follows the seeded bookings named in the
 * constant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderService.h"
#include "PlatformServerTest.h"
#include "model/OrderDetailInfo.h"
#include "model/OrderInfo.h"
#include "model/RecordReader.h"
#include "model/ReserveListInfo.h"
#include "model/ResponseState.h"
#include "model/SimpleCouponInfo.h"

using namespace quorvi;
using platform::Json;

namespace {

// The sample customer's bookings: 900001 awaiting payment (two services, 38 and 228 yuan, with
// Tony), 900002 paid, 900003 completed, 900004 expired.
constexpr const char* kBookingCustomer = "10001";

class ReservationServiceTest : public PlatformServerTest {
  protected:
    // Defaults to page 1 of 20 for the sample customer. The state is sent as the status text
    // unchanged.
    Json bookings(const std::string& state, int page = 1, int size = 20,
                  const std::string& customer = kBookingCustomer) {
        return post("GetSubscribeOrderlist", {{"customerid", customer},
                                              {"pagesize", std::to_string(size)},
                                              {"pageindex", std::to_string(page)},
                                              {"status", state}});
    }
    // The group id of each decoded booking, in the answer's order. An absent id becomes "".
    static std::vector<std::string> groups(const Json& answer) {
        std::vector<std::string> ids;
        for (const auto& booking : ReserveListInfo::reserveListArray(answer))
            ids.push_back(booking->ordergroupid.value_or(""));
        return ids;
    }
    // Fixed phone number, device and customer. Any key given in keys overrides them or adds to
    // them.
    Json detail(const Json& keys) {
        Json parameters{{"msisdn", "13838371234"}, {"imei", "device"}, {"customerid", kBookingCustomer}};
        for (const auto& [key, value] : keys.items()) parameters[key] = value;
        return post("getyudingorderdetail", parameters);
    }
};

// States 1, 8 and 64 each select one seeded booking. State 0 lists all four, latest group id
// first.
TEST_F(ReservationServiceTest, BookingsAreListedByTheStateOfTheirFirstOrder) {
    struct Case {
        const char* state;
        std::vector<std::string> groups;
    };
    for (const Case& c : std::vector<Case>{{"1", {"900001"}},
                                           {"8", {"900002"}},
                                           {"64", {"900003"}},
                                           {"0", {"900004", "900003", "900002", "900001"}}}) {
        SCOPED_TRACE(c.state);
        const Json answer = bookings(c.state);
        EXPECT_EQ(readInt(answer, "result"), 1) << answer.dump();
        EXPECT_EQ(groups(answer), c.groups);
    }
    // An unknown customer is refused instead of getting an empty list.
    EXPECT_FALSE(ResponseState::responseStateWithDic(bookings("1", 1, 20, "99999"))->success());
}

TEST_F(ReservationServiceTest, ABookingCarriesItsSalonStylistAndOrders) {
    // State 1 holds only 900001, with its two services in the order the orders were listed.
    auto list = ReserveListInfo::reserveListArray(bookings("1"));
    ASSERT_EQ(list.size(), 1u);
    const auto& booking = list[0];
    EXPECT_EQ(booking->hairManName, "Tony");
    EXPECT_EQ(booking->partnerName, "名剪造型(花园路店)");
    EXPECT_EQ(booking->orderTime, "2027-01-10 14:30");
    EXPECT_EQ(booking->orderid, "700011");
    ASSERT_EQ(booking->quanArray.size(), 2u);
    EXPECT_EQ(booking->quanArray[0]->orderId, 700011);
    EXPECT_EQ(booking->quanArray[0]->status, "1");
    EXPECT_FLOAT_EQ(booking->quanArray[0]->sellingPrice, 38);
    EXPECT_FLOAT_EQ(booking->quanArray[1]->sellingPrice, 228);
    EXPECT_TRUE(booking->quanArray[1]->productName.has_value());

    // The state-0 list puts 900004 first, and its first order carries state 1024.
    auto expired = ReserveListInfo::reserveListArray(bookings("0"));
    ASSERT_EQ(expired.size(), 4u);
    EXPECT_EQ(expired[0]->quanArray.at(0)->status, "1024");

    // Pages of one booking each.
    const Json first = bookings("0", 1, 3);
    // Page size 3 over four bookings: page 1 says more remain, and page 2 holds only the oldest,
    // 900001.
    EXPECT_TRUE(readBool(first, "hasmore"));
    EXPECT_EQ(groups(bookings("0", 2, 3)), std::vector<std::string>{"900001"});
}

// Booking 900002 is paid, so its detail carries a voucher code and one coupon.
TEST_F(ReservationServiceTest, TheDetailOfABookingComesByGroupOrByOrderWithItsVoucher) {
    const Json byGroup = detail({{"ordergroupid", "900002"}});
    ASSERT_TRUE(ResponseState::responseStateWithDic(byGroup)->success()) << byGroup.dump();
    EXPECT_EQ(readText(byGroup, "contractpartnerid"), "1019");
    EXPECT_EQ(readText(byGroup, "tdcode"), "318204470013");
    EXPECT_EQ(readText(byGroup, "quanstatus"), "1");
    auto order = OrderDetailInfo::orderDetailWithdic(byGroup);
    ASSERT_TRUE(order && order->couponArray);
    EXPECT_EQ(order->productId, 2025);
    EXPECT_EQ(order->couponArray->size(), 1u);

    // The detail can also be asked for by an order id, here one belonging to another salon's
    // booking.
    const Json byOrder = detail({{"orderid", "700014"}});
    EXPECT_EQ(readText(byOrder, "contractpartnerid"), "1020");
    EXPECT_EQ(readText(byOrder, "quanstatus"), "32");

    // An unpaid booking has no voucher yet: its state is the booking's.
    const Json unpaid = detail({{"ordergroupid", "900001"}});
    // "" is expected, not an absent field.
    EXPECT_EQ(readText(unpaid, "tdcode"), "");
    EXPECT_EQ(readText(unpaid, "quanstatus"), "1");

    // An unknown group's message equals the service's published notice.
    EXPECT_EQ(ResponseState::responseStateWithDic(detail({{"ordergroupid", "123"}}))->responseMessage,
              OrderService::kUnknownOrderNotice);
}

}  // namespace
