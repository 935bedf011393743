/*
 * Checks that one table cell, loaded from its layout resource, shows each voucher shape correctly
 * when it is configured again and again, as a reused row is. Each table row gives either a voucher
 * or none, together with the number, password and status the cell must then show. An empty
 * optional marks a label that must be hidden.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/SimpleCouponInfo.h"
#include "orders/OnLineOrederTableViewCell.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

using OnLineOrederTableViewCellTest = QuorviTest;

// One expected rendering of the cell. statusColor defaults to gray and is checked only when a
// status is shown.
struct Row {
    const char* name;
    std::optional<Json> voucher;  // none: the row of an order without vouchers
    std::string number;
    std::optional<std::string> password;  // none: hidden
    std::optional<std::string> status;    // none: hidden
    Color statusColor = Color::gray();
};

TEST_F(OnLineOrederTableViewCellTest, EachChannelAndCodeShapeSetsEveryLabelOfAReusedRow) {
    // Builds a voucher with id 1. Only the code, channel and state vary between rows.
    auto voucher = [](const char* code, int channel, int status) {
        return Json{{"couponid", 1}, {"couponcode", code}, {"channelid", channel}, {"couponstatus", status}};
    };
    // One cell takes every row in turn, as a reused row does: nothing may stay from the last one.
    const std::vector<Row> rows = {
        {"outside site, number and password, unused", voucher("88812345-6789", 3001, 1), "劵号:88812345",
         "密码:6789", "未使用", Color::green()},
        {"outside site without a dash", voucher("88812345", 3001, 32), "劵号:88812345", std::nullopt, "已使用"},
        {"outside site keeps all after the first dash", voucher("1-2-3", 3001, 2), "劵号:1", "密码:2-3", "已过期"},
        {"no vouchers", std::nullopt, "劵号:", std::nullopt, std::nullopt},
        {"cinema ticket, unused", voucher("661234-998877", 3004, 1), "劵号:661234", "密码:998877", "未使用",
         Color::blue()},
        {"cinema ticket used shows no state, second part only", voucher("1-2-3", 3004, 32), "劵号:1", "密码:2",
         std::nullopt},
        {"cinema ticket without a dash", voucher("5566", 3004, 2), "劵号:5566", std::nullopt, "已过期"},
        {"other channel with a dash shows no password", voucher("12345-678", 3000, 1), "劵号:12345", std::nullopt,
         "未使用", Color::blue()},
        {"other channel, used", voucher("12345678", 3000, 32), "劵号:12345678", std::nullopt, "已使用"},
        {"other channel, unknown state", voucher("12345678", 0, 4), "劵号:12345678", std::nullopt, std::nullopt},
        {"empty code", voucher("", 3001, 1), "劵号:", std::nullopt, "未使用", Color::green()},
    };
    // The cell comes from its layout resource by identifier, as a table would create it, so
    // defaults such as the background color are those of the layout.
    auto cell = LayoutResource::loadFirst<OnLineOrederTableViewCell>(OnLineOrederTableViewCell::kIdentifier);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "OnLineOrederTableViewCell");
    // In the second pass the first row follows the last one. Every row is therefore set right
    // after a different row, and leftovers in either direction would show.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            // A row without a voucher goes through configEmpty, which must reset the number to a
            // bare prefix and hide both other labels.
            if (row.voucher)
                cell->configCell(*SimpleCouponInfo::initWithDic(*row.voucher));
            else
                cell->configEmpty();
            // On every channel the number is the code up to its first dash: "12345-678" on channel
            // 3000 gives 劵号:12345.
            EXPECT_EQ(cell->numLabel->text(), row.number);
            EXPECT_EQ(cell->passwordLabel->isHidden(), !row.password);
            if (row.password) {
                EXPECT_EQ(cell->passwordLabel->text(), *row.password);
            }
            // Status 1, 2 and 32 show 未使用, 已过期 and 已使用, while 4 shows nothing. A used 3004 ticket
            // shows no state. Unused is green on 3001 and blue elsewhere.
            EXPECT_EQ(cell->statusLabel->isHidden(), !row.status);
            if (row.status) {
                EXPECT_EQ(cell->statusLabel->text(), *row.status);
                EXPECT_EQ(cell->statusLabel->textColor(), row.statusColor);
            }
            // The background is the same for every row.
            EXPECT_EQ(cell->backgroundColor(), Color::rgb255(238, 238, 232));
        }
    }
    EXPECT_TRUE(cell->passwordLabel->adjustsFontSizeToFitWidth()) << "a long password shrinks to fit";
}

}  // namespace
