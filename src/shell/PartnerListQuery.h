#pragma once

#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// The merchant-list query ("GetPartnerList"): who asks, from where, the area, the category, the
// sort and the page. Each part writes its keys with the value every list gives them; a list adds
// its parts in the order it has always sent them, since the form is signed as written.
class PartnerListQuery {
  public:
    static constexpr const char* kAction = "GetPartnerList";
    // Which number of the login names the sender.
    enum class Sender { LoginName, PhoneNumber };
    // "pageSize" and "pageIndex", or the same in lower case.
    enum class PageKeys { CamelCase, LowerCase };

    PartnerListQuery() = default;
    // Goes on from a query sent before (a map paging on its opener's list): a key written again
    // keeps its place. Anything but an object starts afresh.
    explicit PartnerListQuery(const platform::Json& sentBefore);

    // "msisdn"; empty when logged out.
    PartnerListQuery& sender(Sender number);
    // "longitude", "latitude" with six decimals.
    PartnerListQuery& position(double longitude, double latitude);
    // The same for the location service's position.
    PartnerListQuery& userPosition();
    PartnerListQuery& keyword(const std::string& text);
    PartnerListQuery& province(const std::string& code);
    PartnerListQuery& city(const std::string& code);
    PartnerListQuery& district(const std::string& code);
    PartnerListQuery& bizzone(const std::string& code);
    // "category", "subcategory".
    PartnerListQuery& category(const std::string& category, const std::string& subCategory);
    // "ordertype", "isasc".
    PartnerListQuery& sort(const std::string& orderType, bool ascending);
    // "isasc" alone, for a list that names no sort.
    PartnerListQuery& ascending(bool ascending);
    // "minavgprice", "maxavgprice": no bound.
    PartnerListQuery& anyAveragePrice();
    // "minrecommendnum", "maxrecommendnum": no bound.
    PartnerListQuery& anyRecommendations();
    PartnerListQuery& group(const std::string& id);
    // "productid": the salons that offer a service.
    PartnerListQuery& product(const std::string& id);
    PartnerListQuery& page(int size, int index, PageKeys keys = PageKeys::CamelCase);
    // "imei", "ua".
    PartnerListQuery& device();
    // "platform", "source".
    PartnerListQuery& client();

    const platform::Json& parameters() const { return parameters_; }

    // The chosen province's code; empty when none is chosen.
    static std::string chosenProvinceCode();
    // The chosen city's code; `none` when no city is chosen or it has no code.
    static std::string chosenCityCode(const std::string& none = "0");

  private:
    platform::Json parameters_ = platform::Json::object();
};

}  // namespace quorvi
