#include "ServicePage.h"

#include <algorithm>

#include "ServiceAnswer.h"
#include "ServiceCall.h"

namespace quorvi {

using platform::Json;

namespace {

constexpr long long kMaxPageIndex = 1000000;

}  // namespace

Json ServicePage::accepted(const ServiceCall& call, const std::vector<Json>& rows,
                           const std::function<Json(const Json&)>& item) {
    const long long pageIndex = std::clamp(call.integer("pageindex", 1), 1LL, kMaxPageIndex);
    const long long pageSize =
        std::clamp(call.integer("pagesize", kDefaultPageSize), 1LL, static_cast<long long>(kMaxPageSize));
    const long long total = static_cast<long long>(rows.size());
    const long long first = std::min(total, (pageIndex - 1) * pageSize);
    const long long end = std::min(total, first + pageSize);
    Json items = Json::array();
    for (long long i = first; i < end; ++i) items.push_back(item(rows[static_cast<size_t>(i)]));
    return ServiceAnswer::accepted({{"hasmore", end < total}, {"totalcount", total}, {"info", std::move(items)}});
}

}  // namespace quorvi
