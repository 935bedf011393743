#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ViewController;
}

namespace quorvi {

class GroupPurchaseDetailInfo;

// Where the deal page leads. Screens are pushed, animated, on the page's own navigation
// container; the order form and the login are presented over the whole app.
class GroupPurchaseDetailRoutes {
  public:
    enum class Payment { Money, Points };

    // The order form of the deal in its own container: paid with money (online unless the deal
    // takes offline payment) or with points.
    static void openOrderForm(const std::shared_ptr<GroupPurchaseDetailInfo>& info, int productId,
                              Payment payment);
    // The deal's nearest store alone on the map.
    static void openMap(platform::ViewController& screen, const GroupPurchaseDetailInfo& info);
    static void openOtherStores(platform::ViewController& screen, const GroupPurchaseDetailInfo& info);
    // The nearest store's page: the salon page for a salon deal, else the merchant's.
    static void openStore(platform::ViewController& screen, const GroupPurchaseDetailInfo& info);
    // Every review of the deal, without the writer.
    static void openComments(platform::ViewController& screen, const GroupPurchaseDetailInfo& info);
    static void openPhotoBook(platform::ViewController& screen, const std::vector<std::string>& pictures,
                              const GroupPurchaseDetailInfo* info);
    static void openWebPage(platform::ViewController& screen, const std::optional<std::string>& address);
    static void openOtherDeal(platform::ViewController& screen, int productId);
    // The review form for the deal's nearest store, or the login alone first.
    static void writeReview(platform::ViewController& screen, const GroupPurchaseDetailInfo* info);

  private:
    static void push(platform::ViewController& screen, const std::shared_ptr<platform::ViewController>& next);
};

}  // namespace quorvi
