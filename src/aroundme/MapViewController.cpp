#include "aroundme/MapViewController.h"

#include <cstdio>

#include "aroundme/PartnerMapViewController.h"
#include "aroundme/TTAnnotation.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "model/PartnerInfo.h"
#include "model/ProvinceInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/kits/MapView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "service/Area.h"
#include "service/CoordinateText.h"
#include "service/DeviceParameters.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

namespace {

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
    for (auto* text : {&orderBy, &category, &subcategory, &district, &bizzone, &keyword})
        if (!*text) *text = "";
    if (partners) {
        showPage(1);
    } else {
        loadDataForPage(1);
    }
}

void MapViewController::loadDataForPage(int page) {
    auto login = LoginSession::loginInfo();
    const Location position = TTLocationService::sharedService()->location();
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    Json device = DeviceParameters::parameters();
    Json p = Json::object();
    p["msisdn"] = login ? login->loginName.value_or("") : "";
    p["longitude"] = formatCoordinate(position.longitude);
    p["latitude"] = formatCoordinate(position.latitude);
    p["keyword"] = keyword.value_or("");
    p["provincecode"] = area && area->province() ? area->province()->provinceCode() : "";
    p["citycode"] = area && area->city() ? area->city()->cityCode().value_or("0") : "0";
    p["districtcode"] = district.value_or("");
    p["bizzonecode"] = bizzone.value_or("");
    p["category"] = category.value_or("");
    p["subcategory"] = subcategory.value_or("");
    p["ordertype"] = orderBy.value_or("");
    p["isasc"] = "false";
    p["minavgprice"] = "0";
    p["maxavgprice"] = "0";
    p["groupid"] = "";
    p["pageSize"] = std::to_string(kPinsPerPage);
    p["pageIndex"] = std::to_string(page);
    p["imei"] = device["imei"];
    p["ua"] = device["ua"];
    p["platform"] = "ios";
    p["source"] = "3";
    auto self = sharedAs<MapViewController>();
    ScreenRequest::send(
        *this, kAction, p,
        ScreenRequest::Style{.overlayText = "加载中...",
                             .rule = AnswerRule::AcceptedAnswer,
                             .failure = ScreenRequest::FailureNotice::Toast,
                             .failureText = PartnerMapViewController::kFailedToast},
        [self, page](const Json& answer) {
            if (!self->partners) self->partners.emplace();
            const size_t before = self->partners->size();
            if (auto rows = PartnerInfo::partnerListWithDic(answer))
                self->partners->insert(self->partners->end(), rows->begin(), rows->end());
            self->hasMore = readBool(answer, "hasmore");
            // A page that brings nothing new is the last, whatever it says of more.
            if (self->partners->size() == before) self->hasMore = false;
            self->showPage(page);
        },
        [self](const Json&) { self->showToast("加载出错"); });
}

void MapViewController::showPage(int page) {
    const size_t held = partners ? partners->size() : 0;
    const size_t first = static_cast<size_t>(std::max(0, page - 1) * kPinsPerPage);
    if (page < 1 || first >= held) {
        if (page >= 1 && hasMore) loadDataForPage(page);
        return;
    }
    currentPage = page;
    clearPagePins();
    QLOG("partners count %zu", held);
    size_t walked = 0;
    for (size_t i = first; i < held && walked < kPinsPerPage; ++i, ++walked) {
        if (auto pin = annotationFromPartner((*partners)[i])) annotations.push_back(pin);
    }
    addPagePins();
    mapViewAutoFit(annotations);
    if (previousButton) previousButton->setHidden(page == 1);
    if (nextButton) nextButton->setHidden(!(first + walked < held || hasMore));
    if (pageLabel) {
        char text[64];
        std::snprintf(text, sizeof text, "第%d-%d家", static_cast<int>(first + 1), static_cast<int>(first + walked));
        pageLabel->setText(text);
    }
}

std::shared_ptr<TTAnnotation> MapViewController::annotationFromPartner(const std::shared_ptr<PartnerInfo>& partner) {
    if (!partner || partner->latitude == 0 || partner->longitude == 0) return nullptr;
    auto pin = std::make_shared<TTAnnotation>();
    pin->identifier = partner->partnerId.value_or("");
    pin->setTitle(partner->partnerName.value_or(""));
    char review[64];
    std::snprintf(review, sizeof review, "好评率：%d%%", partner->goodCommentNumber);
    pin->review = review;
    pin->consumption = pagedMapFormat("人均：%.0f元", partner->averagePrice);
    pin->setCoordinate({partner->latitude, partner->longitude});
    return pin;
}

void MapViewController::showPartnerDetail(const std::shared_ptr<TTAnnotation>& annotation) {
    auto navigation = navigationController();
    if (!annotation || !navigation) return;
    auto detail = std::make_shared<PartnerDetailsViewController>();
    detail->setPartnerId(intValueOfText(annotation->identifier));
    navigation->pushViewController(detail, true);
}

// The bar with back and title, the map, the page bar at the bottom.
PLATFORM_LAYOUT(MapViewController, "MapViewController", b) {
    BaseMapViewController::buildMapLayout(b, "地图");
}

}  // namespace quorvi
