#pragma once

#include <memory>
#include <string>

#include "deals/DealTest.h"
#include "platform/foundation/Json.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

// The deal fixture logged in as customer 10001, with voucher answers as the voucher lists get them.
class VoucherTest : public DealTest {
  protected:
    static constexpr int kCustomer = 10001;
    static constexpr const char* kCouponList = "GetCouponList";
    static constexpr const char* kConsumeList = "GetConsumeCouponList";

    void SetUp() override {
        DealTest::SetUp();
        logIn(kCustomer);
    }

    // One voucher record; `changes` replaces or adds keys.
    static platform::Json voucher(int id, const platform::Json& changes = platform::Json::object()) {
        platform::Json record = {{"orderid", 5000 + id},
                                 {"productid", 2000 + id},
                                 {"productname", "【店" + std::to_string(id) + "】套餐" + std::to_string(id)},
                                 {"couponcode", "CODE" + std::to_string(id)},
                                 {"couponid", 7000 + id},
                                 {"begindate", "2026-11-01 00:00:00"},
                                 {"enddate", "2027-03-07 00:00:00"},
                                 {"latestusetime", "2026-12-01 12:30:00"},
                                 {"isonlinpay", 1},
                                 {"latestpartnerid", 1001},
                                 {"category", 1},
                                 {"subcategory", 101},
                                 {"commentstatus", 0},
                                 {"allowdes", "周末通用"},
                                 {"payprice", 12.5}};
        for (const auto& [key, value] : changes.items()) record[key] = value;
        return record;
    }
    // An accepted page of vouchers numbered from `first`.
    static platform::Json vouchers(int first, int count, bool hasMore) {
        platform::Json info = platform::Json::array();
        for (int i = 0; i < count; ++i) info.push_back(voucher(first + i));
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }

    // Opens the list; waits for its first request and whatever it sent with it to be answered.
    template <class Screen>
    std::shared_ptr<Screen> openList(const std::string& firstAction, size_t requestsBefore = 0) {
        auto screen = std::make_shared<Screen>();
        show(screen);
        EXPECT_TRUE(server.waitForRequest(firstAction, requestsBefore + 1));
        settle();
        advance(0.5);
        return screen;
    }

    // The text of a table's row on screen: its product name label or text label.
    static std::string rowText(platform::TableView& table, int row);
    static int rows(platform::TableView& table) { return table.numberOfRowsInSection(0); }
    // Scrolls the row into view and taps the more button in it.
    void tapMore(platform::TableView& table);
    // A pull down far enough to refresh.
    static void pullToRefresh(platform::TableView& table) {
        table.setContentOffset({0, 0});
        table.dragTo({0, -70});
    }
    std::string sentParameter(const std::string& action, const std::string& key) {
        const platform::Json parameters = lastParameters(action);
        return parameters.contains(key) ? parameters[key].dump() : std::string();
    }
};
