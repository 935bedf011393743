/*
 * Drives the customer address endpoints through the test server's post helper and checks the
 * listing after each change: the seeded list of customer 10001, a new default, an edit, a default
 * chosen by id, a deletion, refused forms and paging. Each step builds on the rows the steps
 * before it left, so reordering them changes every expected list. A second test posts default
 * choices at once and counts the default rows straight from the database.
 */
#include <gtest/gtest.h>

#include "PlatformServerTest.h"
#include "AddressService.h"
#include "ServiceDatabase.h"
#include "model/AddressInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"

using namespace quorvi;
using platform::Json;

namespace {

using AddressServiceTest = PlatformServerTest;

TEST_F(AddressServiceTest, AddressesAreKeptPerCustomerWithOneDefault) {
    // Status "-2" lists every address still kept, default and ordinary alike, while "2" lists only
    // the default; pages hold ten, so page two starts at the eleventh address.
    auto list = [&](const std::string& customer, const std::string& status = "-2", int page = 1) {
        return post("getcustomeraddresslist",
                    {{"customerid", customer}, {"status", status}, {"pagesize", "10"}, {"pageindex", std::to_string(page)}});
    };
    // Reduces an answer to (receiver, status) pairs in listed order, so one comparison checks both
    // the order and which address carries the default mark 2; a missing receiver reads as empty.
    auto statuses = [](const Json& answer) {
        std::vector<std::pair<std::string, int>> shown;
        for (const auto& address : AddressInfo::addressInfoArray(answer))
            shown.emplace_back(address->consigneeName.value_or(""), address->status);
        return shown;
    };
    using Shown = std::vector<std::pair<std::string, int>>;

    Json seeded = list("10001");
    ASSERT_TRUE(ResponseState::responseStateWithDic(seeded)->success());
    EXPECT_FALSE(readBool(seeded, "hasmore"));
    EXPECT_EQ(statuses(seeded), (Shown{{"王小明", 2}, {"李娟", 1}})) << "the default first";
    auto first = AddressInfo::addressInfoArray(seeded).front();
    EXPECT_EQ(first->addressid, "3001");
    EXPECT_EQ(first->telNum, "13838371234");
    EXPECT_EQ(first->addressDetail, "河南省郑州市金水区花园路39号");
    EXPECT_EQ(first->districtcode, "12200104");
    EXPECT_EQ(first->zipcode, "450008");
    EXPECT_EQ(readText(list("99999"), "notice"), AddressService::kUnknownCustomerNotice);

    // A new default address takes the mark from the old one; text that looks like SQL stays text.
    const Json added = {{"customerid", "10001"}, {"buyname", "赵'); DROP TABLE customer_address;--"},
                        {"buytel", "15512345678"}, {"provincecode", "00122"}, {"citycode", "00122001"},
                        {"districtcode", "12200101"}, {"street", ""}, {"sendaddr", "河南省郑州市中原区建设路1号"},
                        {"zipcode", "450007"}, {"status", "2"}};
    EXPECT_EQ(readInt(post("addcustomeraddress", added), "result"), 1);
    Json after = list("10001");
    EXPECT_EQ(statuses(after), (Shown{{"赵'); DROP TABLE customer_address;--", 2}, {"李娟", 1}, {"王小明", 1}}));
    EXPECT_EQ(statuses(list("10001", "2")).size(), 1u) << "the order form asks for the default only";

    // Edit, set default by id, delete.
    const std::string newId = AddressInfo::addressInfoArray(after).front()->addressid.value_or("");
    Json edited = added;
    // With an addressid the same endpoint edits that row instead of adding one; status 1 here
    // takes away the default mark the row had.
    edited["addressid"] = newId;
    edited["buyname"] = "赵六";
    edited["status"] = "1";
    EXPECT_EQ(readInt(post("addcustomeraddress", edited), "result"), 1);
    // A form of id, customer and status 2 alone makes address 3002 the default without touching
    // its other fields, so the edited row and 3001 both end up ordinary.
    EXPECT_EQ(readInt(post("addcustomeraddress", {{"addressid", "3002"}, {"customerid", "10001"}, {"status", "2"}}),
                      "result"),
              1);
    EXPECT_EQ(statuses(list("10001")), (Shown{{"李娟", 2}, {"赵六", 1}, {"王小明", 1}}));
    Json removal = edited;
    // Status -1 deletes the row, and the list drops from three addresses to two.
    removal["status"] = "-1";
    EXPECT_EQ(readInt(post("addcustomeraddress", removal), "result"), 1);
    EXPECT_EQ(statuses(list("10001")).size(), 2u);

    // A deleted address, a form without a receiver or an unknown customer is refused with a notice.
    const Json refused[] = {
        removal,
        {{"addressid", newId}, {"customerid", "10001"}, {"status", "2"}},
        {{"customerid", "10001"}, {"buyname", ""}, {"buytel", "1"}, {"sendaddr", "x"}, {"status", "1"}},
        {{"addressid", "3001"}, {"customerid", "99999"}, {"status", "-1"}},
    };
    // In order: the deleted row sent again, a default choice for the deleted id, an empty
    // receiver, and an unknown customer deleting 3001; each must answer result "0" with a notice,
    // and the list afterwards shows that none of them changed anything.
    for (const Json& parameters : refused) {
        Json answer = post("addcustomeraddress", parameters);
        EXPECT_EQ(readText(answer, "result"), "0") << parameters.dump();
        EXPECT_FALSE(readText(answer, "notice").value_or("").empty()) << parameters.dump();
    }
    EXPECT_EQ(statuses(list("10001")), (Shown{{"李娟", 2}, {"王小明", 1}}));

    // Pages of ten.
    Json many = added;
    many["status"] = "1";
    // Twelve more ordinary rows on top of the two kept make fourteen: page one holds ten and
    // reports more, page two holds the last four and reports none.
    for (int i = 0; i < 12; ++i) post("addcustomeraddress", many);
    EXPECT_TRUE(readBool(list("10001"), "hasmore"));
    Json second = list("10001", "-2", 2);
    EXPECT_FALSE(readBool(second, "hasmore"));
    EXPECT_EQ(AddressInfo::addressInfoArray(second).size(), 4u);
}

}  // namespace

namespace {

TEST_F(AddressServiceTest, ConcurrentDefaultChoicesLeaveExactlyOneDefault) {
    ServiceDatabase database(dataFolder());
    auto defaults = [&] {
        // Counts the rows marked default directly in the database; -1 comes back if the row lacks
        // the count, which fails the check.
        return database
            .queryRow("SELECT COUNT(*) AS n FROM customer_address WHERE customerid = ? AND status = 2", {10001})
            ->value("n", -1LL);
    };
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        int answered = 0;
        // Four choices, two for each address, are all posted before any answer is pumped, so the
        // server handles them together; this repeats for thirty rounds.
        for (const char* address : {"3001", "3002", "3001", "3002"}) {
            APIClient::sharedClient().postAction(
                "addcustomeraddress", {{"addressid", address}, {"customerid", "10001"}, {"status", "2"}},
                [&](const APIOperation&, const std::optional<Json>& answer) {
                    EXPECT_EQ(readText(*answer, "result"), "1");
                    ++answered;
                },
                [&](const APIOperation&, const APIError& error) {
                    ADD_FAILURE() << error.description;
                    // An error counts as an answer too, so the wait below ends either way.
                    ++answered;
                });
        }
        ASSERT_TRUE(pumpUntil([&] { return answered == 4; }));
        ASSERT_EQ(defaults(), 1);
    }
}

}  // namespace
