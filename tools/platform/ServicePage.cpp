/*
 * Answers one page of a caller's list query. The page index and size are read under either
 * spelling and clamped. One transaction then counts the query's rows through a COUNT(*) subquery
 * and reads the page by adding LIMIT and OFFSET bindings after the caller's. The caller's function
 * turns each row into an item after that transaction ends.
 */
#include "ServicePage.h"

#include <algorithm>
#include <string>

#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"

namespace quorvi {

using platform::Json;

namespace {

constexpr long long kMaxPageIndex = 1000000;

}  // namespace

Json ServicePage::accepted(const ServiceCall& call, std::string_view sql, const std::vector<Json>& bindings,
                           const std::function<Json(const Json&)>& item) {
    const long long pageIndex =
        std::clamp(call.integer(call.firstPresent({"pageindex", "pageIndex"}), 1), 1LL, kMaxPageIndex);
    const long long pageSize =
        std::clamp(call.integer(call.firstPresent({"pagesize", "pageSize"}), kDefaultPageSize), 1LL,
                   static_cast<long long>(kMaxPageSize));
    // Page 3 of size 10 skips 20 rows; the clamps keep this at most 999999 × 100.
    const long long first = (pageIndex - 1) * pageSize;

    long long total = 0;
    std::vector<Json> rows;
    // The count and the page from one state of the data.
    call.database.transaction([&] {
        const std::string query(sql);
        const Json counted = call.database.queryRow("SELECT COUNT(*) AS n FROM (" + query + ")", bindings)
                                 .value_or(Json::object());
        total = counted.value("n", 0LL);
        std::vector<Json> paged = bindings;
        paged.emplace_back(pageSize);
        paged.emplace_back(first);
        rows = call.database.query(query + " LIMIT ? OFFSET ?", paged);
    });

    Json items = Json::array();
    for (const Json& row : rows) items.push_back(item(row));
    // With 25 rows in all, page 3 of size 10 reads 5: 20 + 5 is not below 25, so hasmore is false.
    const bool hasMore = first + static_cast<long long>(rows.size()) < total;
    return ServiceAnswer::accepted({{"hasmore", hasMore}, {"totalcount", total}, {"info", std::move(items)}});
}

}  // namespace quorvi
