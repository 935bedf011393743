/*
 * Shows a filtered merchant list as map pins, a page at a time. viewDidLoad either shows merchants
 * already handed in or fetches page 1. loadDataForPage sends the filter fields and page number,
 * appends each answer's rows to partners and sets hasMore. showPage then hands MapPinPages the
 * count held, hasMore, a pin builder and a loader for further pages.
 */
#include "aroundme/MapViewController.h"

#include <cstdio>

#include "aroundme/MapPinPages.h"
#include "aroundme/PartnerMapViewController.h"
#include "aroundme/TTAnnotation.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/kits/MapView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "shell/PartnerListQuery.h"
#include "shell/ScreenRequest.h"
#include "shell/routes/PartnerDetailsRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Formats one double into a 64-byte buffer; snprintf cuts longer results short.
std::string pagedMapFormat(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void MapViewController::bindings(LayoutBindings& b) {
    BaseMapViewController::bindings(b);
}

void MapViewController::viewDidLoad() {
    BaseMapViewController::viewDidLoad();
    previousPageButton = previousButton;
    nextPageButton = nextButton;
    // Unset filters become empty strings, so every later read of them finds a value rather than
    // nullopt.
    for (auto* text : {&orderBy, &category, &subcategory, &district, &bizzone, &keyword})
        if (!*text) *text = "";
    // Merchants set by the opener are shown without a request; otherwise the first page is fetched
    // and shown when its answer arrives.
    if (partners) {
        showPage(1);
    } else {
        loadDataForPage(1);
    }
}

void MapViewController::loadDataForPage(int page) {
    // Province and city come from the shared chosen-location codes, not from this screen's fields;
    // the page size is the same count MapPinPages uses per page.
    const Json p = PartnerListQuery()
                       .sender(PartnerListQuery::Sender::LoginName)
                       .userPosition()
                       .keyword(keyword.value_or(""))
                       .province(PartnerListQuery::chosenProvinceCode())
                       .city(PartnerListQuery::chosenCityCode())
                       .district(district.value_or(""))
                       .bizzone(bizzone.value_or(""))
                       .category(category.value_or(""), subcategory.value_or(""))
                       .sort(orderBy.value_or(""), false)
                       .anyAveragePrice()
                       .group("")
                       .page(MapPinPages::kPinsPerPage, page)
                       .device()
                       .client()
                       .parameters();
    // The callbacks hold a shared pointer, which keeps the controller alive until the answer or
    // failure arrives.
    auto self = sharedAs<MapViewController>();
    ScreenRequest::send(
        *this, kAction, p,
        ScreenRequest::Style{.overlayText = "加载中...",
                             .rule = AnswerRule::AcceptedAnswer,
                             .failure = ScreenRequest::FailureNotice::Toast,
                             .failureText = PartnerMapViewController::kFailedToast},
        [self, page](const Json& answer) {
            if (!self->partners) self->partners.emplace();
            // The count before appending lets moreAfter judge from this answer's rows whether
            // another page exists; when partnerListWithDic yields nothing, nothing is appended.
            const size_t before = self->partners->size();
            if (auto rows = PartnerInfo::partnerListWithDic(answer))
                self->partners->insert(self->partners->end(), rows->begin(), rows->end());
            self->hasMore = MapPinPages::moreAfter(answer, before, self->partners->size());
            self->showPage(page);
        },
        [self](const Json&) { self->showToast("加载出错"); });
}

void MapViewController::showPage(int page) {
    QLOG("partners count %zu", partners ? partners->size() : 0);
    // held is zero while partners is unset; pinAt indexes partners by row, and load fetches a
    // further page.
    MapPinPages::show(*this, page,
                      {.held = partners ? partners->size() : 0,
                       .hasMore = hasMore,
                       .pinAt = [this](size_t row) { return annotationFromPartner((*partners)[row]); },
                       .load = [this](int next) { loadDataForPage(next); }});
}

std::shared_ptr<TTAnnotation> MapViewController::annotationFromPartner(const std::shared_ptr<PartnerInfo>& partner) {
    // A zero latitude or longitude counts as no position, so such a merchant gets no pin.
    if (!partner || partner->latitude == 0 || partner->longitude == 0) return nullptr;
    auto pin = std::make_shared<TTAnnotation>();
    pin->identifier = partner->partnerId.value_or("");
    pin->setTitle(partner->partnerName.value_or(""));
    char review[64];
    // %% prints a literal percent sign: a goodCommentNumber of 95 ends the text with 95%.
    std::snprintf(review, sizeof review, "好评率：%d%%", partner->goodCommentNumber);
    pin->review = review;
    // %.0f rounds to whole units: an averagePrice of 35.6 gives 36.
    pin->consumption = pagedMapFormat("人均：%.0f元", partner->averagePrice);
    pin->setCoordinate({partner->latitude, partner->longitude});
    return pin;
}

void MapViewController::showPartnerDetail(const std::shared_ptr<TTAnnotation>& annotation) {
    auto navigation = navigationController();
    if (!annotation || !navigation) return;
    // The pin's identifier text is turned into the numeric merchant id that the detail route
    // takes.
    auto detail = Route<PartnerDetailsRoute>::make({.partnerId = intValueOfText(annotation->identifier)});
    if (detail) navigation->pushViewController(detail, true);
}

// The bar with back and title, the map, the page bar at the bottom.
PLATFORM_LAYOUT(MapViewController, "MapViewController", b) {
    BaseMapViewController::buildMapLayout(b, "地图");
}

}  // namespace quorvi
