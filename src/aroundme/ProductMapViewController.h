#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aroundme/BaseMapViewController.h"
#include "platform/foundation/Json.h"

namespace quorvi {

class QLXProduct;
class TTAnnotation;

// The deal map: the merchants offering coupons or deals near the opener's list, ten pins a page,
// fetched with the list's own parameters. A pin's bubble lists the merchant and its offers; a tap
// opens the merchant, the coupon or the deal.
class ProductMapViewController : public BaseMapViewController {
    PLATFORM_CLASS(ProductMapViewController)

  public:
    static constexpr const char* kAction = "GetPartnerProduct";
    static constexpr int kMixedProducts = 0;
    static constexpr int kCoupons = 1;
    static constexpr int kDeals = 2;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void loadDataForPage(int page);
    void showPage(int page) override;
    static std::shared_ptr<TTAnnotation> annotationFromProduct(const std::shared_ptr<QLXProduct>& product);
    static int pinTypeForCategory(const std::string& category, const std::string& subCategory);

    void bubbleClicked(TTBubbleView& bubble) override;
    void showCouponDetail(const std::shared_ptr<TTAnnotation>& annotation);
    void showGroupBuyDetail(const std::shared_ptr<TTAnnotation>& annotation);
    void enterPartner(TTBubbleView& bubble) override;
    void enterProduct(TTBubbleView& bubble, int index) override;

    int productType = 0;
    // The list's last request parameters; null before any.
    platform::Json params;
    // The merchants fetched so far; none before the first answer.
    std::optional<std::vector<std::shared_ptr<QLXProduct>>> products;
    bool hasMore = false;
};

}  // namespace quorvi
