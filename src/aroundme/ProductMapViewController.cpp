/*
 * Maps merchants that offer coupons or deals, a page of pins at a time. viewDidLoad always fetches
 * page 1. loadDataForPage sends the opener's params with page size and index, parses each answer's
 * info array into products and sets hasMore, and showPage hands MapPinPages the held count and a
 * pin builder. A bubble tap opens the coupon or deal chosen by productType, the merchant, or the
 * offer at a tapped index of the product's list.
 */
#include "aroundme/ProductMapViewController.h"

#include <cstdio>

#include "aroundme/MapPinPages.h"
#include "aroundme/PartnerMapViewController.h"
#include "aroundme/TTAnnotation.h"
#include "aroundme/TTBubbleView.h"
#include "model/QLXProduct.h"
#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/kits/MapView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"
#include "shell/routes/NewCouponDetailRoute.h"
#include "shell/routes/PartnerDetailsRoute.h"

using namespace platform;

namespace quorvi {

void ProductMapViewController::bindings(LayoutBindings& b) {
    BaseMapViewController::bindings(b);
}

void ProductMapViewController::viewDidLoad() {
    // Map fitting and the black 320 by 20 status bar strip are set up before the base viewDidLoad
    // runs.
    fitBelowStatusBar(navBgView.get(), mapView.get(), true);
    if (drawsUnderStatusBar()) {
        auto statusBarBackground = std::make_shared<View>(Rect{0, 0, 320, 20});
        statusBarBackground->setBackgroundColor(Color::black());
        view()->addSubview(statusBarBackground);
    }
    BaseMapViewController::viewDidLoad();
    // No pre-filled products are used; page 1 is always requested.
    loadDataForPage(1);
}

void ProductMapViewController::loadDataForPage(int page) {
    // Params that are not an object, which includes null before any list request, become an empty
    // object. pagesize and pageindex are then written as text over any values already there, so
    // page 3 sets pageindex to "3".
    Json parameters = params.is_object() ? params : Json::object();
    parameters["pagesize"] = std::to_string(MapPinPages::kPinsPerPage);
    parameters["pageindex"] = std::to_string(page);
    QLOG("params %s", parameters.dump().c_str());
    auto self = sharedAs<ProductMapViewController>();
    ScreenRequest::send(
        *this, kAction, parameters,
        ScreenRequest::Style{.overlayText = "加载中...",
                             .rule = AnswerRule::AcceptedAnswer,
                             .failure = ScreenRequest::FailureNotice::Toast,
                             .failureText = PartnerMapViewController::kFailedToast},
        [self, page](const Json& answer) {
            // products becomes an empty list on the first answer, so held goes from 0 to a real
            // count even when no row arrives.
            if (!self->products) self->products.emplace();
            const size_t before = self->products->size();
            // Only an object answer with an info array yields rows; items that
            // productWithDictionary cannot read are skipped.
            const Json* info = answer.is_object() && answer.contains("info") ? &answer["info"] : nullptr;
            if (info && info->is_array()) {
                for (const auto& item : *info) {
                    if (auto product = QLXProduct::productWithDictionary(item)) self->products->push_back(product);
                }
            }
            // moreAfter sees the counts before and after this answer's rows.
            self->hasMore = MapPinPages::moreAfter(answer, before, self->products->size());
            self->showPage(page);
        },
        [self](const Json&) { self->showToast(PartnerMapViewController::kRefusedToast); });
}

void ProductMapViewController::showPage(int page) {
    // held is 0 while products is unset; each pin comes from the product at that row.
    MapPinPages::show(*this, page,
                      {.held = products ? products->size() : 0,
                       .hasMore = hasMore,
                       .pinAt = [this](size_t row) { return annotationFromProduct((*products)[row]); },
                       .load = [this](int next) { loadDataForPage(next); }});
}

// Categories "1" to "7" each get their own pin, and "2" splits off subcategory "33" as movie. "87"
// gets the default pin, and anything else, empty included, gets the multi pin.
int ProductMapViewController::pinTypeForCategory(const std::string& category, const std::string& subCategory) {
    if (category == "1") return TTAnnotation::kPinFood;
    if (category == "2") return subCategory == "33" ? TTAnnotation::kPinMovie : TTAnnotation::kPinEntertainment;
    if (category == "3") return TTAnnotation::kPinWomen;
    if (category == "4") return TTAnnotation::kPinHotel;
    if (category == "5") return TTAnnotation::kPinShopping;
    if (category == "6") return TTAnnotation::kPinTravel;
    if (category == "7") return TTAnnotation::kPinLife;
    if (category == "87") return TTAnnotation::kPinDefault;
    return TTAnnotation::kPinMulti;
}

std::shared_ptr<TTAnnotation> ProductMapViewController::annotationFromProduct(const std::shared_ptr<QLXProduct>& product) {
    // A zero latitude or longitude means no position and no pin.
    if (!product || product->latitude == 0 || product->longitude == 0) return nullptr;
    auto pin = std::make_shared<TTAnnotation>();
    pin->identifier = product->productId.value_or("");
    pin->setTitle(product->productName.value_or(""));
    pin->product = product;
    pin->setCoordinate({product->latitude, product->longitude});
    // The product bubble and record let enterPartner and enterProduct act on this pin.
    pin->bubbleType = TTAnnotation::kBubbleProduct;
    pin->pinType = pinTypeForCategory(product->category.value_or(""), product->subCategory.value_or(""));
    return pin;
}

void ProductMapViewController::bubbleClicked(TTBubbleView& bubble) {
    QLOG("bubble tapped");
    // Mixed products, or any other productType, open nothing on a bubble tap.
    if (productType == kDeals) showGroupBuyDetail(bubble.annotation());
    if (productType == kCoupons) showCouponDetail(bubble.annotation());
}

void ProductMapViewController::showGroupBuyDetail(const std::shared_ptr<TTAnnotation>& annotation) {
    auto navigation = navigationController();
    if (!annotation || !navigation) return;
    auto detail = Route<GroupPurchaseDetailRoute>::make({.productId = intValueOfText(annotation->identifier)});
    if (detail) navigation->pushViewController(detail, true);
}

void ProductMapViewController::showCouponDetail(const std::shared_ptr<TTAnnotation>& annotation) {
    auto navigation = navigationController();
    if (!annotation || !navigation) return;
    auto detail = Route<NewCouponDetailRoute>::make({.couponId = intValueOfText(annotation->identifier)});
    if (detail) navigation->pushViewController(detail, true);
}

void ProductMapViewController::enterPartner(TTBubbleView& bubble) {
    auto annotation = bubble.annotation();
    auto navigation = navigationController();
    if (!annotation || !annotation->product || !navigation) return;
    // The merchant id comes from the product record, or "0" when it is absent.
    auto detail =
        Route<PartnerDetailsRoute>::make({.partnerId = intValueOfText(annotation->product->partnerId.value_or("0"))});
    if (detail) navigation->pushViewController(detail, true);
}

void ProductMapViewController::enterProduct(TTBubbleView& bubble, int index) {
    auto annotation = bubble.annotation();
    auto navigation = navigationController();
    if (!annotation || !annotation->product || !navigation) return;
    const Json& list = annotation->product->productList;
    // index must fall inside the product's productList array; otherwise nothing opens.
    if (!list.is_array() || index < 0 || static_cast<size_t>(index) >= list.size()) return;
    const Json& offer = list[static_cast<size_t>(index)];
    const int type = readInt(offer, "producttype");
    const int id = readInt(offer, "productid");
    std::shared_ptr<ViewController> detail;
    // The offer's own producttype picks the route; a type that is neither coupon nor deal pushes
    // nothing.
    if (type == kCoupons) {
        detail = Route<NewCouponDetailRoute>::make({.couponId = id});
    } else if (type == kDeals) {
        detail = Route<GroupPurchaseDetailRoute>::make({.productId = id});
    }
    if (detail) navigation->pushViewController(detail, true);
}

// The bar with back and title, the map, the page bar at the bottom.
PLATFORM_LAYOUT(ProductMapViewController, "ProductMapViewController", b) {
    BaseMapViewController::buildMapLayout(b, "地图");
}

}  // namespace quorvi
