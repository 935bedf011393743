/*
 * Runs the merchant map in two modes chosen by listMode. List mode pages through partners:
 * showPage hands MapPinPages the held count and a pin builder, and loadDataForPage fetches further
 * pages with the opener's params and appends the rows. Each page that is shown gets one fresh
 * own-position pin and a re-centred page bar. Single mode keeps a PartnerDetail at the front of
 * partners. On the first appearance it adds that merchant's pin, the user's pin, a distance badge
 * and a driving route. Bubbles lead to the ordinary merchant detail through openPartner.
 */
#include "aroundme/PartnerMapViewController.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "aroundme/MapPinPages.h"
#include "aroundme/TTAnnotation.h"
#include "aroundme/TTBubbleView.h"
#include "model/PartnerDetail.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/kits/MapView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextMeasure.h"
#include "service/TTLocationService.h"
#include "shell/PartnerListQuery.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "shell/routes/PartnerDetailsRoute.h"

using namespace platform;

namespace quorvi {

namespace {

double partnerMapRad(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Metres between two positions given as latitude, longitude, latitude, longitude.
double partnerMapDistance(double lat1, double lon1, double lat2, double lon2) {
    // Haversine great-circle distance on a sphere of this radius, in metres.
    constexpr double kRadius = 6378137.0;
    const double a = partnerMapRad(lat1), b = partnerMapRad(lat2);
    const double dLat = a - b;
    const double dLon = partnerMapRad(lon1) - partnerMapRad(lon2);
    const double s = 2 * std::asin(std::sqrt(std::pow(std::sin(dLat / 2), 2) +
                                             std::cos(a) * std::cos(b) * std::pow(std::sin(dLon / 2), 2)));
    return std::round(s * kRadius * 10000) / 10000;
}

std::string partnerMapFormat(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void PartnerMapViewController::bindings(LayoutBindings& b) {
    BaseMapViewController::bindings(b);
}

void PartnerMapViewController::viewDidLoad() {
    BaseMapViewController::viewDidLoad();
    // The map moves down with the taller bar: under it, a pin's bubble near the top could not
    // be tapped.
    fitBelowStatusBar(navBgView.get(), mapView.get(), true);
    // List mode shows the first page of what the opener handed in; only single mode resizes the
    // map and drops the page bar.
    if (listMode) {
        showPage(1);
        return;
    }
    if (mapView) {
        mapView->setZoomLevel(12);
        // The map fills the view below the navigation bar, or below 44 points when there is no
        // bar: a 480-high view with a bar ending at 64 gives a map at y 64 that is 416 high.
        const double top = navBgView ? navBgView->frame().maxY() : 44;
        Rect frame = view()->frame();
        frame.origin.y = top;
        frame.size.height -= top;
        mapView->setFrame(frame);
    }
    if (pageView) pageView->removeFromSuperview();
}

void PartnerMapViewController::viewDidAppear(bool animated) {
    BaseMapViewController::viewDidAppear(animated);
    // This runs at most once, only in single mode, and only when a record is held.
    if (listMode || partnerShown_ || partners.empty()) return;
    // any_cast on a pointer yields null when the front element is not a PartnerDetail, for example
    // a list row.
    auto* detail = std::any_cast<std::shared_ptr<PartnerDetail>>(&partners.front());
    if (!detail || !*detail) return;
    // Set before showing, so a later appearance does not add the pins and badge again.
    partnerShown_ = true;
    showPartner(*detail);
}

std::shared_ptr<PartnerInfo> PartnerMapViewController::partnerAt(size_t index) const {
    // Returns null for an index past the end, or for an element holding something other than a
    // PartnerInfo; annotationFromPartner turns that into no pin.
    if (index >= partners.size()) return nullptr;
    auto* row = std::any_cast<std::shared_ptr<PartnerInfo>>(&partners[index]);
    return row ? *row : nullptr;
}

void PartnerMapViewController::showPage(int page) {
    const bool shown =
        MapPinPages::show(*this, page,
                          {.held = partners.size(),
                           .hasMore = hasMore,
                           .pinAt = [this](size_t row) { return annotationFromPartner(partnerAt(row)); },
                           .load = [this](int next) { loadDataForPage(next); }});
    if (!shown) return;
    if (mapView) {
        // The previous page's own pin is removed first, so the map carries one such pin however
        // many pages are visited.
        if (myPagePin_) mapView->removeAnnotation(myPagePin_);
        myPagePin_ = myPositionPin();
        mapView->addAnnotation(myPagePin_);
    }
    layoutPageBar();
}

void PartnerMapViewController::layoutPageBar() {
    if (!pageLabel) return;
    const double w = TextMeasure::boundingSize(pageLabel->text(), pageLabel->font(), 1000).width;
    // The label is centred on x 160, with the buttons about 20 points outside it: a 41-point text
    // gives h 20, label x 140, and buttons centred at 120 and 200.
    const double h = std::floor(w / 2);
    pageLabel->setFrame(Rect{160 - h, 5, w, 20});
    if (previousButton) previousButton->setCenter({140 - h, 15});
    if (nextButton) nextButton->setCenter({180 + h, 15});
}

void PartnerMapViewController::loadDataForPage(int page) {
    // The page size and number are set on top of the opener's params.
    const Json parameters = PartnerListQuery(params).page(MapPinPages::kPinsPerPage, page).parameters();
    auto self = sharedAs<PartnerMapViewController>();
    ScreenRequest::send(
        *this, kAction, parameters,
        ScreenRequest::Style{.overlayText = "加载中...",
                             .rule = AnswerRule::AcceptedAnswer,
                             .failure = ScreenRequest::FailureNotice::Toast,
                             .failureText = kFailedToast},
        [self, page](const Json& answer) {
            // Rows are appended as PartnerInfo inside std::any, which partnerAt reads back;
            // moreAfter compares the counts before and after.
            const size_t before = self->partners.size();
            if (auto rows = PartnerInfo::partnerListWithDic(answer)) {
                for (const auto& row : *rows) self->partners.emplace_back(row);
            }
            self->hasMore = MapPinPages::moreAfter(answer, before, self->partners.size());
            self->showPage(page);
        },
        [self](const Json&) { self->showToast(kRefusedToast); });
}

// Category "1" gets the food pin; "2" gets the movie pin for subcategory "33" and the
// entertainment pin otherwise; anything else, empty included, gets the default pin.
int PartnerMapViewController::pinTypeForCategory(const std::string& category, const std::string& subCategory) {
    if (category == "1") return TTAnnotation::kPinFood;
    if (category == "2") return subCategory == "33" ? TTAnnotation::kPinMovie : TTAnnotation::kPinEntertainment;
    return TTAnnotation::kPinDefault;
}

std::shared_ptr<TTAnnotation> PartnerMapViewController::annotationFromPartner(const std::shared_ptr<PartnerInfo>& partner) {
    // A zero latitude or longitude means no position, so no pin.
    if (!partner || partner->latitude == 0 || partner->longitude == 0) return nullptr;
    auto pin = std::make_shared<TTAnnotation>();
    pin->identifier = partner->partnerId.value_or("");
    pin->setTitle(partner->partnerName.value_or(""));
    pin->setCoordinate({partner->latitude, partner->longitude});
    // The record lets enterPartner open the merchant from the pin; bubbleType picks the merchant
    // bubble.
    pin->partner = partner;
    pin->pinType = pinTypeForCategory(partner->categoryName.value_or(""), partner->subCategoryName.value_or(""));
    pin->bubbleType = TTAnnotation::kBubblePartner;
    return pin;
}

std::shared_ptr<TTAnnotation> PartnerMapViewController::annotationFromPartnerDetail(
    const std::shared_ptr<PartnerDetail>& partner) {
    // Builds only an id, a title and a position; callers set the pin type, and with no partner
    // record enterPartner falls back to the identifier.
    if (!partner || partner->latitude == 0 || partner->longitude == 0) return nullptr;
    auto pin = std::make_shared<TTAnnotation>();
    pin->identifier = partner->partnerId.value_or("");
    pin->setTitle(partner->partnerName.value_or(""));
    pin->setCoordinate({partner->latitude, partner->longitude});
    return pin;
}

std::shared_ptr<TTAnnotation> PartnerMapViewController::myPositionPin() const {
    auto pin = std::make_shared<TTAnnotation>();
    auto service = TTLocationService::sharedService();
    if (service) {
        const Location where = service->location();
        pin->setCoordinate({where.latitude, where.longitude});
    }
    pin->setTitle(kMyPositionTitle);
    pin->pinType = TTAnnotation::kPinMyPosition;
    pin->isMe = 1;
    return pin;
}

void PartnerMapViewController::showPartner(const std::shared_ptr<PartnerDetail>& partner) {
    auto pin = annotationFromPartnerDetail(partner);
    if (!pin || !mapView) return;
    pin->pinType = TTAnnotation::kPinRouteEnd;
    mapView->addAnnotation(pin);
    auto me = myPositionPin();
    mapView->addAnnotation(me);
    // An empty distance leaves out the badge; this happens when either point is (0, 0) or the
    // distance rounds to zero.
    const std::string distance = distanceFromCoor(pin->coordinate(), me->coordinate());
    if (!distance.empty()) {
        const std::string text = "距我:" + distance;
        const Font font = Font::systemFont(13);
        // The badge is the text width plus 46 points and 27 high, inset 20 from the right and
        // bottom: a 74-point text on a 320 by 480 view gives a 120-wide badge at x 180, y 433.
        const double width = TextMeasure::boundingSize(text, font, 1000).width + 46;
        const Rect bounds = view()->bounds();
        distanceBadge = std::make_shared<ImageView>(Rect{bounds.size.width - 20 - width, bounds.size.height - 20 - 27, width, 27});
        distanceBadge->setImage(Image::named("map_distance_bg.png")->stretchableImage(10, 10));
        auto label = std::make_shared<Label>(Rect{0, 0, width, 27});
        label->setFont(font);
        label->setText(text);
        label->setTextAlignment(TextAlignment::Center);
        label->setTextColor(Color::white());
        label->setBackgroundColor(Color::clear());
        distanceBadge->addSubview(label);
        view()->addSubview(distanceBadge);
    }
    // The map is fitted to both pins before driveRouteFrom is asked for the route from the user to
    // the merchant.
    mapViewAutoFit({me, pin});
    driveRouteFrom(me, pin);
}

std::string PartnerMapViewController::distanceFromCoor(const Coordinate& a, const Coordinate& b) {
    // (0, 0) on either side counts as no position and gives an empty text.
    if ((a.latitude == 0 && a.longitude == 0) || (b.latitude == 0 && b.longitude == 0)) return "";
    const double d = partnerMapDistance(a.latitude, a.longitude, b.latitude, b.longitude);
    // Over 10 km shows >10km; over 1 km shows one decimal with a trailing .0 dropped. For example,
    // 2345.6 m gives 2.3km, 3000.4 m gives 3.0km and then 3km, and 999 m gives 999m.
    if (d > 10000) return ">10km";
    if (d > 1000) {
        std::string text = partnerMapFormat("%.1fkm", d / 1000);
        if (text.size() >= 4 && text.compare(text.size() - 4, 4, ".0km") == 0)
            text = std::to_string(static_cast<int>(d / 1000)) + "km";
        return text;
    }
    // Below one kilometre, whole metres are shown, truncated: 0.5 m gives 0m, and only exactly 0
    // gives an empty text.
    if (d > 0) return std::to_string(static_cast<int>(d)) + "m";
    return "";
}

void PartnerMapViewController::bubbleClicked(TTBubbleView& bubble) {
    QLOG("bubble tapped");
    // Only list mode opens the detail; in single mode a tap only logs.
    if (listMode) showPartnerDetail(bubble.annotation());
}

void PartnerMapViewController::showPartnerDetail(const std::shared_ptr<TTAnnotation>& annotation) {
    if (!annotation || annotation->identifier.empty()) return;
    openPartner(intValueOfText(annotation->identifier));
}

void PartnerMapViewController::enterPartner(TTBubbleView& bubble) {
    auto annotation = bubble.annotation();
    if (!annotation) return;
    // List pins carry their PartnerInfo, whose id is used, or "0" when the id is absent.
    if (annotation->partner) {
        openPartner(intValueOfText(annotation->partner->partnerId.value_or("0")));
    } else if (!annotation->identifier.empty()) {
        // The pin of a single merchant carries its id, not its record.
        openPartner(intValueOfText(annotation->identifier));
    }
}

void PartnerMapViewController::openPartner(int partnerId) {
    auto navigation = navigationController();
    if (!navigation) return;
    auto detail = Route<PartnerDetailsRoute>::make({.partnerId = partnerId});
    if (detail) navigation->pushViewController(detail, true);
}

// The bar with back and title, the map, the page bar at the bottom.
PLATFORM_LAYOUT(PartnerMapViewController, "PartnerMapViewController", b) {
    BaseMapViewController::buildMapLayout(b, "商户地图");
}

}  // namespace quorvi
