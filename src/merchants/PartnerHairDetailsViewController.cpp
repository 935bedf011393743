/*
 * Turns the merchant page into a salon page. The constructors set the salon page style.
 * loadSecondRequest asks for the salon's stylists, and the answer fills hairManListArray and
 * hairStyleProductsArray before reloadRows redraws. sections() rebuilds the row list from these
 * arrays and partnerDetail each time. cellForRow and didSelectRow handle the header, stylist,
 * review and store rows and pass every other kind to the base class. The portfolio pictures reach
 * the header cell only when its row is drawn, so the header shows them after the stylist answer
 * has caused a reload.
 */
#include "merchants/PartnerHairDetailsViewController.h"

#include "merchants/DetailCommentCell.h"
#include "merchants/PartnerHeaderCell.h"
#include "model/PartnerDetail.h"
#include "model/ReserveHairManListInfo.h"
#include "model/SimpleCommentInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/APIClient.h"
#include "service/AcceptedAnswer.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/HairManListCell.h"
#include "shell/Route.h"
#include "shell/ScreenLayout.h"
#include "shell/routes/HairManListRoute.h"
#include "shell/routes/HairManRoute.h"
#include "shell/routes/OtherStoresRoute.h"

using namespace platform;

namespace quorvi {

namespace {

using Kind = PartnerDetailRow::Kind;

}  // namespace

PartnerHairDetailsViewController::PartnerHairDetailsViewController() {
    // Both constructors set the style at construction, so pageStyle already holds the salon values
    // before anything uses it.
    useSalonStyle();
}

PartnerHairDetailsViewController::PartnerHairDetailsViewController(std::string layoutName)
    : PartnerDetailsViewController(std::move(layoutName)) {
    useSalonStyle();
}

void PartnerHairDetailsViewController::useSalonStyle() {
    // The 112-point header height matches the salon header built first in the "PartnerHeaderCell"
    // layout. salonHeader picks that first object.
    pageStyle = PageStyle{.headerHeight = kSalonHeaderHeight, .salonHeader = true, .listsOtherStores = true,
                          .ratingX = 10};
}

void PartnerHairDetailsViewController::viewDidLoad() {
    // The base moves the bar; the table moves with it here.
    fitBelowStatusBar(nullptr, tableView.get(), true);
    PartnerDetailsViewController::viewDidLoad();
}

void PartnerHairDetailsViewController::viewWillAppear(bool animated) {
    PartnerDetailsViewController::viewWillAppear(animated);
    reloadRows();
}

void PartnerHairDetailsViewController::backAction(View&) {
    // The button action and the plain call both pop through the app delegate's navigation
    // controller. With no delegate or controller, nothing happens.
    backAction();
}

void PartnerHairDetailsViewController::backAction() {
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController()) delegate->navigationController()->popViewControllerAnimated(true);
}

void PartnerHairDetailsViewController::shareAction(Button&) {
    // The salon's share needs no login and carries no merchant data.
    showShareSheet("欢迎使用Quorvi ");
}

void PartnerHairDetailsViewController::loadSecondRequest() {
    loadDateHairMen();
}

void PartnerHairDetailsViewController::loadDateHairMen() {
    Json parameters = Json::object();
    // partnerId is sent as text. The customer id comes from the current login session.
    parameters["partnerid"] = std::to_string(partnerId());
    parameters["customerid"] = LoginSession::customerIdText();
    // Capturing a shared pointer keeps the controller alive until either callback has run.
    auto self = sharedAs<PartnerHairDetailsViewController>();
    APIClient::sharedClient().postAction(
        kStylistsAction, parameters,
        [self](const APIOperation&, const std::optional<Json>& answer) {
            // A missing answer and a rejected answer get the same toast, and the arrays keep their
            // earlier values.
            if (!answer || !AcceptedAnswer::isAccepted(*answer)) {
                self->showToast("数据加载失败~");
                return;
            }
            // If a list is absent from the answer, the array becomes empty, so sections() drops
            // the stylist block and the header gets no portfolio.
            self->hairManListArray = ReserveHairManListInfo::hairManArray(*answer).value_or(
                std::vector<std::shared_ptr<ReserveHairManListInfo>>{});
            self->hairStyleProductsArray =
                ReserveHairManListInfo::hairStyleProductsArray(*answer).value_or(std::vector<std::string>{});
            self->reloadRows();
            self->hideLoadingView();
        },
        [self](const APIOperation&, const APIError& error) {
            self->hideLoadingView();
            QLOG("Response error is %s", error.description.c_str());
        });
}

// Sections in order are header, contact, deals, stylists, coupons, stores, an empty section at
// index 6, reviews, then the "more" rows. Section numbers in the table follow this order.
PartnerDetailsViewController::Sections PartnerHairDetailsViewController::sections() {
    std::vector<PartnerDetailRow> stylists;
    if (!hairManListArray.empty()) {
        stylists.push_back({.kind = Kind::StylistTitle, .height = kRowHeight, .text = "本店美发师"});
        // Example: with 5 stylists, the block is the title, rows for indexes 0 and 1, and the
        // "点击查看更多" link. With exactly 2 stylists, it has only the title and two rows. With 3, the
        // link appears.
        for (size_t i = 0; i < hairManListArray.size() && i < kShownStylists; ++i)
            stylists.push_back({.kind = Kind::Stylist, .height = kStylistRowHeight, .text = {}, .tag = 0, .index = i});
        if (hairManListArray.size() >= kStylistsWithLink)
            stylists.push_back({.kind = Kind::AllStylists, .height = kRowHeight, .text = "点击查看更多"});
    }
    std::vector<PartnerDetailRow> reviews;
    // Every review of the record gets its own row, not just the newest one.
    const size_t count = hasReviews() ? partnerDetail->commentArray->size() : 0;
    for (size_t i = 0; i < count; ++i) reviews.push_back({.kind = Kind::Review, .height = kReviewRowHeight, .text = {}, .tag = 0, .index = i});
    return {headerSection(), contactSection(), dealSection(),  stylists,     couponSection(),
            storeSection(),  {},               reviews,        moreSection()};
}

std::shared_ptr<TableViewCell> PartnerHairDetailsViewController::cellForRow(TableView& table,
                                                                            const PartnerDetailRow& row) {
    switch (row.kind) {
        case Kind::Header: {
            auto cell = PartnerDetailsViewController::cellForRow(table, row);
            // The portfolio is copied into the header cell on every draw, so the header's "作品集"
            // button reads the latest stylist answer.
            if (auto header = std::dynamic_pointer_cast<PartnerHeaderCell>(cell))
                header->hairStyleProductArray = hairStyleProductsArray;
            return cell;
        }
        case Kind::Stylist: {
            auto cell = std::dynamic_pointer_cast<HairManListCell>(
                table.dequeueReusableCellWithIdentifier(HairManListCell::kIdentifier));
            // A cell is taken from reuse, then from the layout resource, then newly made, so a
            // stylist row always has a cell.
            if (!cell) cell = LayoutResource::loadFirst<HairManListCell>(HairManListCell::kIdentifier);
            if (!cell) cell = std::make_shared<HairManListCell>();
            if (row.index < hairManListArray.size()) cell->setHairManInfo(hairManListArray[row.index]);
            return cell;
        }
        case Kind::Review: {
            auto cell = std::dynamic_pointer_cast<DetailCommentCell>(
                table.dequeueReusableCellWithIdentifier(DetailCommentCell::kIdentifier));
            if (!cell) cell = LayoutResource::loadFirst<DetailCommentCell>(DetailCommentCell::kIdentifier);
            // Unlike stylist rows, a review row with no layout cell returns nothing.
            if (!cell) return nullptr;
            // Review rows take no touches, so tapping them never reaches didSelectRow.
            cell->setUserInteractionEnabled(false);
            if (hasReviews() && row.index < partnerDetail->commentArray->size())
                cell->setCommentInfo((*partnerDetail->commentArray)[row.index]);
            return cell;
        }
        default:
            return PartnerDetailsViewController::cellForRow(table, row);
    }
}

void PartnerHairDetailsViewController::didSelectRow(const PartnerDetailRow& row) {
    switch (row.kind) {
        case Kind::Stylist: {
            // The bound check guards rows built from an earlier, longer list.
            if (row.index >= hairManListArray.size()) return;
            pushScreen(Route<HairManRoute>::make({.info = hairManListArray[row.index], .fromViewController = 10}));
            return;
        }
        case Kind::AllStylists: {
            // The full list is handed over, including the stylists beyond the two shown.
            pushScreen(Route<HairManListRoute>::make({.hairManArray = hairManListArray}));
            return;
        }
        case Kind::Store:
            if (!partnerDetail) return;
            // Store rows are told apart by their text. "其他门店" exists only because listsOtherStores
            // is set.
            if (row.text == "门店信息") openTradeDetails();
            if (row.text == "其他门店") openOtherStores();
            return;
        default:
            PartnerDetailsViewController::didSelectRow(row);
    }
}

void PartnerHairDetailsViewController::openOtherStores() {
    // A nonzero groupId opens the group's store list. Otherwise, only a one-button alert is shown.
    if (partnerDetail->groupId != 0) {
        pushScreen(Route<OtherStoresRoute>::make({.source = 1, .groupId = partnerDetail->groupId}));
        return;
    }
    // Both texts are the page's own: four store rows end with "."; fewer with "！".
    const std::string message = othersArray.size() == 4 ? "该商家暂无分店." : "该商家暂无分店！";
    auto alert = std::make_shared<AlertView>(std::nullopt, message, std::weak_ptr<AlertViewDelegate>(),
                                             std::string("我知道了"), std::vector<std::string>{});
    alert->show();
}

PLATFORM_LAYOUT(PartnerHairDetailsViewController, "PartnerHairDetailsViewController", b) {
    // The salon page uses the same outlets and layout as the base merchant page.
    PartnerDetailsViewController::buildPageLayout(b);
}

}  // namespace quorvi
