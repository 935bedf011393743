#include "merchants/PartnerDetailsViewController.h"

#include <cstdio>
#include <map>

#include "account/AccountLayout.h"
#include "account/LoginViewController.h"
#include "aroundme/PartnerMapViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/GroupPurchaseTableViewCell.h"
#include "merchants/PartnerDetailCell.h"
#include "merchants/PartnerHeaderCell.h"
#include "merchants/TradeDetailViewController.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/PartnerDetail.h"
#include "model/PartnerInfo.h"
#include "model/ProductInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "model/SimpleCommentInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/ShareKit.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "reviews/CommentViewController.h"
#include "reviews/NewCommentCell.h"
#include "reviews/PreCommentViewController.h"
#include "service/APIClient.h"
#include "service/DeviceParameters.h"
#include "service/LoginSession.h"
#include "service/StringAdditions.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/GeneralRatingView.h"
#include "shell/FavouriteRequest.h"
#include "shell/LoginPrompt.h"
#include "shell/RatingView.h"
#include "shell/SysFunction.h"
#include "shell/TitleBar.h"

using namespace platform;

namespace quorvi {

namespace {

using Kind = PartnerDetailRow::Kind;

std::string decimal(long long value) {
    return std::to_string(value);
}

std::string sixDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// A number the phone can dial: at least one digit.
bool isDialable(const std::optional<std::string>& number) {
    if (!number) return false;
    for (char c : *number) {
        if (c >= '0' && c <= '9') return true;
    }
    return false;
}

int productIdOf(const PartnerProduct& product) {
    return std::visit([](const auto& item) { return item ? item->productId : 0; }, product);
}

// The deal row draws deal records; a product of the merchant's list brings its id, name and type.
std::shared_ptr<GroupPurchaseInfo> asDealRecord(const PartnerProduct& product) {
    if (const auto* deal = std::get_if<std::shared_ptr<GroupPurchaseInfo>>(&product)) return *deal;
    const auto& item = std::get<std::shared_ptr<ProductInfo>>(product);
    auto record = std::make_shared<GroupPurchaseInfo>();
    if (item) {
        record->productId = item->productId;
        record->productName = item->productName;
        record->productType = item->productType;
    }
    return record;
}

size_t countOf(const std::optional<std::vector<PartnerProduct>>& list) {
    return list ? list->size() : 0;
}

// The answer's "partnerid" of one listed favourite, a text or a number.
std::optional<long long> listedPartnerId(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto text = readText(entry, "partnerid");
    if (!text || text->empty()) return std::nullopt;
    return std::atoll(text->c_str());
}

// Liked only when the answer is accepted and lists this merchant; a lone record under "info"
// (not a list) still reads as the merchant itself.
bool answerListsFavourite(const Json& answer, int partnerId) {
    if (!ResponseState::responseStateWithDic(answer)->success() || !answer.is_object()) return false;
    auto info = answer.find("info");
    if (info == answer.end() || info->is_null()) return false;
    if (!info->is_array()) return true;
    for (const Json& entry : *info) {
        if (listedPartnerId(entry) == partnerId) return true;
    }
    return false;
}

std::string noticeOf(const std::optional<Json>& answer) {
    if (!answer) return "";
    return ResponseState::responseStateWithDic(*answer)->responseMessage.value_or("");
}

const Color kSelectedRowColor = Color::rgba(235 / 255.0, 226 / 255.0, 212 / 255.0, 1);

void giveSelectedBackground(TableViewCell& cell) {
    auto background = std::make_shared<View>(cell.bounds());
    background->setBackgroundColor(kSelectedRowColor);
    cell.setSelectedBackgroundView(background);
}

}  // namespace

PartnerDetailsViewController::~PartnerDetailsViewController() {
    NotificationCenter::defaultCenter().removeObserver(this);
}

void PartnerDetailsViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using P = PartnerDetailsViewController;
    b.outlet("navBgView", &P::navBgView)
        .outlet("tableView", &P::tableView)
        .outlet("shareButton", &P::shareButton)
        .outlet("favoritebtn", &P::favoritebtn)
        .outlet("commentbtn", &P::commentbtn)
        .outlet("groupDinnerbtn", &P::groupDinnerbtn)
        .outlet("mapButton", &P::mapButton)
        .outlet("phoneView", &P::phoneView)
        .outlet("partnerPhoneLabel", &P::partnerPhoneLabel)
        .outlet("layoverView", &P::layoverView)
        .action("partnerLocation:", &P::partnerLocation)
        .action("shareAction:", &P::shareAction)
        .action("commentAction:", &P::commentAction)
        .action("favoriteAction:", &P::favoriteAction)
        .action("groupDinnerAction:", &P::groupDinnerAction);
}

void PartnerDetailsViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    BaseViewController::viewDidLoad();
    std::weak_ptr<PartnerDetailsViewController> weakSelf = sharedAs<PartnerDetailsViewController>();
    NotificationCenter::defaultCenter().addObserver(shared_from_this(), kCommentSentNotification,
                                                    [weakSelf](const Notification&) {
                                                        if (auto self = weakSelf.lock()) self->commentSent();
                                                    });
    commentSectionRows = 1;
    detailArray.clear();
    detailImgArray.clear();
    othersArray.clear();
    tableView->setDataSource(sharedAs<TableViewDataSource>());
    tableView->setDelegate(sharedAs<TableViewDelegate>());
    tableView->setHidden(true);
    if (layoverView && phoneView) {
        // Out of sight just above the screen.
        const double height = view()->bounds().height() - phoneView->frame().height();
        layoverView->setFrame(Rect{0, -height, 320, height});
    }
    if (latitude_ == 0 || longitude_ == 0) {
        const Location here = TTLocationService::sharedService()->location();
        latitude_ = here.latitude;
        longitude_ = here.longitude;
    }
    reloadRows();
    loadPartnerDetailData(partnerId_, longitude_, latitude_);
    loadSecondRequest();
    if (LoginSession::loginInfo()) loadFavorateState();
}

void PartnerDetailsViewController::loadSecondRequest() {
    loadPartnersAllProduct();
}

// User actions

void PartnerDetailsViewController::partnerLocation(Button&) {
    openMap(0);
}

void PartnerDetailsViewController::openMap(int fromType) {
    if (!partnerDetail) return;
    auto map = std::make_shared<PartnerMapViewController>();
    map->listMode = false;
    map->partners = {partnerDetail};
    map->hasMore = false;
    map->fromType = fromType;
    pushScreen(map);
}

void PartnerDetailsViewController::shareAction(Button&) {
    if (!LoginPrompt::loggedInOrPresent() || !partnerDetail) return;
    const auto& d = *partnerDetail;
    showShareSheet("店名:" + d.partnerName.value_or("") + ",地址:" + d.address.value_or("") + ",电话" +
                   d.phoneNumber.value_or("") + " ,详情" + d.partnershow.value_or(""));
}

void PartnerDetailsViewController::showShareSheet(const std::string& text) {
    ShareKit::shared().showShareSheet(ShareKit::Sheet{
        .appKey = ShareKit::shared().appKey(),
        .text = text,
        .imageName = "icon.png",
        .platforms = {SharePlatform::MicroBlog, SharePlatform::SecondMicroBlog, SharePlatform::ChatSession,
                      SharePlatform::ChatTimeline},
        .delegate = weak_from_this(),
    });
}

void PartnerDetailsViewController::commentAction(Button&) {
    if (!LoginPrompt::loggedInOrPresent() || !partnerDetail) return;
    auto writer = std::make_shared<PreCommentViewController>();
    writer->partnerId = partnerId_;
    writer->partnerName = partnerDetail->partnerName.value_or("");
    pushScreen(writer);
}

void PartnerDetailsViewController::favoriteAction(Button&) {
    if (!LoginPrompt::loggedInOrPresent() || !partnerDetail) return;
    auto self = sharedAs<PartnerDetailsViewController>();
    FavouriteRequest::add(*this, partnerDetail->partnerId.value_or(""), FavouriteRequest::kMerchantType, [self] {
        self->showToast("你已喜欢该商户");
        self->favoritebtn->setTitle(std::string(), ControlState::Normal);
        self->favoritebtn->setTitle(std::string(), ControlState::Highlighted);
        self->favoritebtn->setEnabled(false);
        if (self->partnerDetail) self->partnerDetail->likeNumber += 1;
        self->refurbish();
    });
}

void PartnerDetailsViewController::refurbish() {
    tableView->reloadRowsAtIndexPaths({IndexPath{0, 0}}, TableViewRowAnimation::None);
}

void PartnerDetailsViewController::groupDinnerAction(Button&) {
    auto sheet = std::make_shared<ActionSheet>(std::string("组饭局"), sharedAs<ActionSheetDelegate>(),
                                               std::string("取消"), std::nullopt,
                                               std::vector<std::string>{"微信上组饭局", "发送短信"});
    sheet->setActionSheetStyle(ActionSheet::Style::BlackTranslucent);
    sheet->setTag(kGroupDinnerSheetTag);
    sheet->showInView(Application::sharedApplication().keyWindow());
}

void PartnerDetailsViewController::showPhoneSheet() {
    if (!partnerDetail) return;
    const std::string number = partnerDetail->phoneNumber.value_or("");
    if (partnerPhoneLabel) partnerPhoneLabel->setText(number);
    auto sheet = std::make_shared<ActionSheet>("电话：" + number, sharedAs<ActionSheetDelegate>(),
                                               std::string("取消"), std::nullopt,
                                               std::vector<std::string>{"拨打电话"});
    sheet->setTag(kPhoneSheetTag);
    auto delegate = AppDelegate::shared();
    sheet->showInView(delegate && delegate->window() ? delegate->window()
                                                     : Application::sharedApplication().keyWindow());
}

void PartnerDetailsViewController::clickedButtonAtIndex(ActionSheet& actionSheet, int buttonIndex) {
    if (!partnerDetail || buttonIndex == actionSheet.cancelButtonIndex()) return;
    const auto& d = *partnerDetail;
    if (actionSheet.tag() == kPhoneSheetTag) {
        // The number goes into the address escaped; a text without digits dials nothing.
        if (!isDialable(d.phoneNumber)) return;
        Application::sharedApplication().openURL("tel://" + formPercentEscapedString(*d.phoneNumber));
        return;
    }
    if (actionSheet.tag() != kGroupDinnerSheetTag) return;
    const int choice = buttonIndex - actionSheet.firstOtherButtonIndex();
    if (choice == 0) {
        if (auto delegate = AppDelegate::shared())
            delegate->sendTextContent("饭局通知:【" + d.partnerName.value_or("") + "】" + d.address.value_or("") +
                                      "，电话：" + d.phoneNumber.value_or("") + "。#eTallo推荐#");
    } else if (choice == 1) {
        sendGroupDinnerMessage();
    }
}

void PartnerDetailsViewController::sendGroupDinnerMessage() {
    if (!MessageComposeViewController::canSendText()) {
        showToast("设备没有短信功能");
        return;
    }
    const auto& d = *partnerDetail;
    auto composer = std::make_shared<MessageComposeViewController>();
    composer->setMessageComposeDelegate(sharedAs<MessageComposeViewControllerDelegate>());
    // Addressed to the merchant itself, as the page always did.
    composer->setRecipients({d.phoneNumber.value_or("")});
    composer->setBody("饭局通知:【" + d.partnerName.value_or("") + "\n" + d.address.value_or("") + "电话：" +
                      d.phoneNumber.value_or("") + "。#eTallo推荐#");
    presentViewController(composer, true, [] {});
}

void PartnerDetailsViewController::didFinishWithResult(MessageComposeViewController& controller,
                                                       MessageComposeResult result) {
    controller.dismissViewControllerAnimated(true);
    if (result == MessageComposeResult::Sent) SysFunction::AlertWithMessage("发送成功");
    if (result == MessageComposeResult::Failed) SysFunction::AlertWithMessage("发送失败");
}

void PartnerDetailsViewController::pushScreen(const std::shared_ptr<ViewController>& screen) {
    auto delegate = AppDelegate::shared();
    auto navigation = delegate && delegate->navigationController() ? delegate->navigationController()
                                                                   : navigationController();
    if (navigation) navigation->pushViewController(screen, true);
}

void PartnerDetailsViewController::openTradeDetails() {
    auto trade = std::make_shared<TradeDetailViewController>();
    trade->detailArray = infoArray;
    pushScreen(trade);
}

void PartnerDetailsViewController::openAllReviews() {
    auto reviews = std::make_shared<CommentViewController>();
    reviews->partnerId = partnerId_ > 0 ? partnerId_ : intValueOfText(partnerDetail->partnerId.value_or("0"));
    reviews->partnerName = partnerDetail->partnerName.value_or("");
    reviews->fromType = 1;
    pushScreen(reviews);
}

// Requests

void PartnerDetailsViewController::loadPartnerDetailData(int partnerId, double longitude, double latitude) {
    showLoadingViewWithMessage(std::string("加载中..."));
    auto login = LoginSession::loginInfo();
    Json parameters = Json::object();
    parameters["msisdn"] = login ? login->phonenum.value_or("") : "";
    parameters["imei"] = DeviceParameters::parameters()["imei"];
    parameters["partnerid"] = decimal(partnerId);
    parameters["longitude"] = sixDecimals(longitude);
    parameters["latitude"] = sixDecimals(latitude);
    auto self = sharedAs<PartnerDetailsViewController>();
    APIClient::sharedClient().postAction(
        kDetailAction, parameters,
        [self](const APIOperation&, const std::optional<Json>& answer) {
            self->hideLoadingView();
            if (!answer || !ResponseState::responseStateWithDic(*answer)->success()) {
                self->showToast("加载失败");
            } else {
                self->partnerDetail = PartnerDetail::partnerDetailWithDic(*answer);
                const Json* nearby = valueForKeyNotNull(*answer, "recentproductlist");
                self->otherGroupArray = nearby && nearby->is_array() && !nearby->empty() ? *nearby : Json::array();
                if (self->productArray) self->mergeProducts();
                self->refreshData();
                self->setOthersInfo();
            }
            if (self->partnerDetail) {
                self->shareButton->setEnabled(true);
            } else {
                self->disableActionButton();
            }
        },
        [self](const APIOperation&, const APIError& error) {
            self->hideLoadingView();
            self->disableActionButton();
            self->reloadRows();
            self->showToast("网络不给力！");
            QLOG("Response error is %s", error.description.c_str());
        });
}

void PartnerDetailsViewController::loadPartnersAllProduct() {
    auto login = LoginSession::loginInfo();
    Json parameters = Json::object();
    parameters["partnerid"] = decimal(partnerId_);
    parameters["customerlevel"] = decimal(login ? login->customerLevel : 0);
    parameters["customerid"] = decimal(login ? login->customerId : 0);
    parameters["pagesize"] = "4";
    parameters["pageindex"] = "1";
    auto self = sharedAs<PartnerDetailsViewController>();
    APIClient::sharedClient().postAction(
        kProductsAction, parameters,
        [self](const APIOperation&, const std::optional<Json>& answer) {
            if (!answer || !ResponseState::responseStateWithDic(*answer)->success()) {
                self->showAlertWithTitle("提示", noticeOf(answer));
                return;
            }
            if (!self->productArray) self->productArray.emplace();
            if (auto products = ProductInfo::productListWithDic(*answer))
                self->productArray->insert(self->productArray->end(), products->begin(), products->end());
            if (self->partnerDetail) self->mergeProducts();
            self->reloadRows();
        },
        [](const APIOperation&, const APIError& error) {
            QLOG("Response error is %s", error.description.c_str());
        });
}

// The merchant's products replace the record's own lists: types 0 and 1 are coupons, every
// other type is a deal.
// A product the record itself lists keeps the record's entry, which has the prices and picture
// the row draws; the products answer carries only id, name and type.
void PartnerDetailsViewController::mergeProducts() {
    std::map<int, std::shared_ptr<GroupPurchaseInfo>> described;
    for (const auto* list : {&partnerDetail->couponArray, &partnerDetail->groupPurchaseArray}) {
        if (!*list) continue;
        for (const auto& entry : **list)
            if (const auto* deal = std::get_if<std::shared_ptr<GroupPurchaseInfo>>(&entry); deal && *deal)
                described.emplace((*deal)->productId, *deal);
    }
    auto& coupons = partnerDetail->couponArray.emplace();
    auto& deals = partnerDetail->groupPurchaseArray.emplace();
    for (const auto& product : *productArray) {
        if (!product) continue;
        auto& list = product->productType == 0 || product->productType == 1 ? coupons : deals;
        if (auto found = described.find(product->productId); found != described.end()) {
            list.emplace_back(found->second);
        } else {
            list.emplace_back(product);
        }
    }
}

void PartnerDetailsViewController::loadFavorateState() {
    auto login = LoginSession::loginInfo();
    if (!login) return;
    favoritebtn->setEnabled(false);
    Json parameters = Json::object();
    parameters["customerid"] = decimal(login->customerId);
    parameters["partnerId"] = decimal(partnerId_);
    parameters["pageindex"] = "1";
    parameters["pagesize"] = "10";
    auto self = sharedAs<PartnerDetailsViewController>();
    APIClient::sharedClient().postAction(
        kFavoriteStateAction, parameters,
        [self](const APIOperation&, const std::optional<Json>& answer) {
            self->favoritebtn->setTitle(std::string(), ControlState::Normal);
            self->favoritebtn->setTitle(std::string(), ControlState::Highlighted);
            const bool liked = answer && answerListsFavourite(*answer, self->partnerId_);
            self->favoritebtn->setEnabled(!liked);
        },
        [](const APIOperation&, const APIError& error) {
            // The button stays disabled.
            QLOG("Response error is %s", error.description.c_str());
        });
}

void PartnerDetailsViewController::commentSent() {
    loadPartnerDetailData(partnerId_, longitude_, latitude_);
}

// Rebuilding from the record

void PartnerDetailsViewController::refreshData() {
    if (!partnerDetail) return;
    const auto& d = *partnerDetail;
    const size_t products = countOf(d.groupPurchaseArray) + countOf(d.couponArray);

    detailArray.clear();
    detailImgArray.clear();
    if (d.address && !d.address->empty()) {
        detailArray.push_back(*d.address);
        detailImgArray.push_back({"map_annotation.png", kAddressRow});
    }
    if (isDialable(d.phoneNumber)) {
        detailArray.push_back(*d.phoneNumber);
        detailImgArray.push_back({"coupon_tel_icon.png", kPhoneRow});
    }
    if (products > 0) {
        detailArray.push_back("本店团购");
        detailImgArray.push_back({PartnerDetailCell::kTitleIcon, kDealsTitleRow});
    }

    commentSectionRows = d.commentNumber != 0 ? 1 : 0;

    othersArray.clear();
    if (products > kShownProducts) othersArray.push_back("点击查看更多");
    othersArray.push_back("门店信息");
    if (pageStyle.listsOtherStores) othersArray.push_back("其他门店");
    if (hasReviews()) othersArray.push_back("用户点评");

    commentbtn->setFrame(Rect{d.category == 1 ? 105.0 : 141.0, 3, 38, 39});
    groupDinnerbtn->setHidden(d.category != 1);
    reloadTableView();
}

void PartnerDetailsViewController::setOthersInfo() {
    if (!partnerDetail || !partnerDetail->otherStr) return;
    infoArray.clear();
    const std::string others = partnerDetail->others.value_or("");
    const std::string separator = "；";
    size_t start = 0;
    while (true) {
        const size_t end = others.find(separator, start);
        infoArray.push_back(others.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + separator.size();
    }
}

void PartnerDetailsViewController::reloadTableView() {
    reloadRows();
    tableView->setHidden(false);
}

void PartnerDetailsViewController::reloadRows() {
    sections_ = sections();
    tableView->reloadData();
}

void PartnerDetailsViewController::disableActionButton() {
    commentSectionRows = 0;
    for (const auto& button : {shareButton, groupDinnerbtn, commentbtn, favoritebtn, mapButton}) {
        if (button) button->setEnabled(false);
    }
}

// The sections

bool PartnerDetailsViewController::hasReviews() const {
    return partnerDetail && partnerDetail->commentArray && !partnerDetail->commentArray->empty();
}

std::vector<PartnerDetailRow> PartnerDetailsViewController::headerSection() const {
    PartnerDetailRow header;
    header.height = pageStyle.headerHeight;
    return {header};
}

std::vector<PartnerDetailRow> PartnerDetailsViewController::contactSection() const {
    std::vector<PartnerDetailRow> rows;
    for (size_t i = 0; i < detailArray.size(); ++i) {
        const int kind = i < detailImgArray.size() ? detailImgArray[i].kind : 0;
        rows.push_back({.kind = Kind::Contact, .height = kRowHeight, .text = detailArray[i], .tag = kind, .index = i});
    }
    return rows;
}

std::vector<PartnerDetailRow> PartnerDetailsViewController::dealSection() const {
    std::vector<PartnerDetailRow> rows;
    const size_t count = partnerDetail ? countOf(partnerDetail->groupPurchaseArray) : 0;
    for (size_t i = 0; i < count; ++i) rows.push_back({.kind = Kind::Deal, .height = kDealRowHeight, .text = {}, .tag = 0, .index = i});
    return rows;
}

std::vector<PartnerDetailRow> PartnerDetailsViewController::couponSection() const {
    std::vector<PartnerDetailRow> rows;
    const size_t count = partnerDetail ? countOf(partnerDetail->couponArray) : 0;
    for (size_t i = 0; i < count; ++i)
        rows.push_back({.kind = Kind::Coupon, .height = kCouponRowHeight, .text = {}, .tag = 0, .index = i});
    return rows;
}

std::vector<PartnerDetailRow> PartnerDetailsViewController::storeSection() const {
    std::vector<PartnerDetailRow> rows;
    for (size_t i = 0; i < othersArray.size(); ++i) {
        // With reviews the last row is "用户点评" with the merchant's stars.
        const bool rating = hasReviews() && i + 1 == othersArray.size();
        rows.push_back({.kind = rating ? Kind::Rating : Kind::Store, .height = kRowHeight, .text = othersArray[i],
                        .tag = 0, .index = i});
    }
    return rows;
}

std::vector<PartnerDetailRow> PartnerDetailsViewController::moreSection() const {
    std::vector<PartnerDetailRow> rows;
    const size_t nearby = otherGroupArray.is_array() ? otherGroupArray.size() : 0;
    if (hasReviews()) rows.push_back({.kind = Kind::AllReviews, .height = kRowHeight, .text = "查看更多评论"});
    if (nearby == 0) return rows;
    rows.push_back({.kind = Kind::NearbyTitle, .height = kRowHeight, .text = "周边商户"});
    for (size_t i = 0; i < nearby; ++i) {
        rows.push_back({.kind = Kind::NearbyItem, .height = kRowHeight,
                        .text = readText(otherGroupArray[i], "title").value_or(""), .tag = 0, .index = i});
    }
    return rows;
}

PartnerDetailsViewController::Sections PartnerDetailsViewController::sections() {
    std::vector<PartnerDetailRow> review;
    for (int i = 0; i < commentSectionRows; ++i) {
        PartnerDetailRow row{.kind = Kind::Review, .height = 0, .text = {}, .tag = 0, .index = 0, .hidden = !hasReviews()};
        if (hasReviews()) {
            // The review cell measures the text it shows.
            auto measure = std::make_shared<NewCommentCell>();
            if (auto loaded = LayoutResource::loadFirst<NewCommentCell>(NewCommentCell::kIdentifier))
                measure = loaded;
            measure->commentInfo = partnerDetail->commentArray->front();
            measure->configCell();
            row.height = measure->cell_H;
        }
        review.push_back(row);
    }
    return {headerSection(), contactSection(), dealSection(), couponSection(), storeSection(), {}, review,
            moreSection()};
}

// Table answers

int PartnerDetailsViewController::numberOfSectionsInTableView(TableView&) {
    return static_cast<int>(sections_.size());
}

int PartnerDetailsViewController::numberOfRowsInSection(TableView&, int section) {
    if (section < 0 || static_cast<size_t>(section) >= sections_.size()) return 0;
    return static_cast<int>(sections_[static_cast<size_t>(section)].size());
}

std::optional<double> PartnerDetailsViewController::heightForRowAtIndexPath(TableView&,
                                                                            const IndexPath& indexPath) {
    if (indexPath.section < 0 || static_cast<size_t>(indexPath.section) >= sections_.size()) return 0.0;
    const auto& rows = sections_[static_cast<size_t>(indexPath.section)];
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= rows.size()) return 0.0;
    return rows[static_cast<size_t>(indexPath.row)].height;
}

std::shared_ptr<TableViewCell> PartnerDetailsViewController::cellForRowAtIndexPath(TableView& table,
                                                                                   const IndexPath& indexPath) {
    if (indexPath.section < 0 || static_cast<size_t>(indexPath.section) >= sections_.size()) return nullptr;
    const auto& rows = sections_[static_cast<size_t>(indexPath.section)];
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= rows.size()) return nullptr;
    return cellForRow(table, rows[static_cast<size_t>(indexPath.row)]);
}

void PartnerDetailsViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    table.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section < 0 || static_cast<size_t>(indexPath.section) >= sections_.size()) return;
    const auto& rows = sections_[static_cast<size_t>(indexPath.section)];
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= rows.size()) return;
    didSelectRow(rows[static_cast<size_t>(indexPath.row)]);
}

std::shared_ptr<TableViewCell> PartnerDetailsViewController::headerCell(TableView& table) {
    auto cell = std::dynamic_pointer_cast<PartnerHeaderCell>(
        table.dequeueReusableCellWithIdentifier(PartnerHeaderCell::kIdentifier));
    if (!cell) {
        cell = pageStyle.salonHeader
                   ? LayoutResource::loadFirst<PartnerHeaderCell>(PartnerHeaderCell::kIdentifier, shared_from_this())
                   : LayoutResource::loadLast<PartnerHeaderCell>(PartnerHeaderCell::kIdentifier, shared_from_this());
    }
    if (!cell) return nullptr;
    partnerHeaderCell = cell;
    if (partnerDetail) {
        cell->configCell(partnerDetail, partnerDetail->category);
    } else if (partnerInfo_) {
        cell->partnerNameLabel->setText(partnerInfo_->partnerName.value_or(""));
        WebImageLoader::shared().setImageWithURL(cell->partnerImgView, partnerInfo_->iconUrl.value_or(""),
                                                 Image::named("mine_pic_bg.png"));
        cell->allianceLogoImageView->setHidden(!partnerInfo_->isAlliance);
    }
    return cell;
}

std::shared_ptr<TableViewCell> PartnerDetailsViewController::detailCell(TableView& table) {
    auto cell = std::dynamic_pointer_cast<PartnerDetailCell>(
        table.dequeueReusableCellWithIdentifier(PartnerDetailCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<PartnerDetailCell>(PartnerDetailCell::kIdentifier);
    if (!cell) return nullptr;
    // A reused rating row leaves its stars behind.
    for (const auto& subview : cell->contentView()->subviews()) {
        if (std::dynamic_pointer_cast<GeneralRatingView>(subview)) subview->removeFromSuperview();
    }
    cell->setUserInteractionEnabled(true);
    giveSelectedBackground(*cell);
    return cell;
}

std::shared_ptr<TableViewCell> PartnerDetailsViewController::cellForRow(TableView& table,
                                                                        const PartnerDetailRow& row) {
    using Look = PartnerDetailCell::Look;
    switch (row.kind) {
        case Kind::Header:
            return headerCell(table);
        case Kind::Deal:
        case Kind::Coupon: {
            const auto& list = row.kind == Kind::Deal ? partnerDetail->groupPurchaseArray : partnerDetail->couponArray;
            auto cell = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
                table.dequeueReusableCellWithIdentifier(GroupPurchaseTableViewCell::kIdentifier));
            if (!cell) cell = LayoutResource::loadFirst<GroupPurchaseTableViewCell>(GroupPurchaseTableViewCell::kIdentifier);
            if (cell && list && row.index < list->size()) cell->configDetailCell(asDealRecord((*list)[row.index]));
            return cell;
        }
        case Kind::Review: {
            auto cell = std::dynamic_pointer_cast<NewCommentCell>(
                table.dequeueReusableCellWithIdentifier(NewCommentCell::kIdentifier));
            if (!cell) cell = LayoutResource::loadFirst<NewCommentCell>(NewCommentCell::kIdentifier);
            if (!cell) cell = std::make_shared<NewCommentCell>();
            cell->setHidden(row.hidden);
            cell->setUserInteractionEnabled(false);
            giveSelectedBackground(*cell);
            if (!row.hidden) {
                cell->commentInfo = partnerDetail->commentArray->front();
                cell->configCell();
            }
            return cell;
        }
        default:
            break;
    }
    auto cell = std::dynamic_pointer_cast<PartnerDetailCell>(detailCell(table));
    if (!cell) return nullptr;
    switch (row.kind) {
        case Kind::Contact:
            cell->setTag(row.tag);
            if (row.index == 0) {
                Look look = PartnerDetailCell::plainLook(row.text);
                look.wraps = Utf16::length(row.text) > PartnerDetailCell::kOneLineLength;
                cell->configCell(look);
            } else if (row.index == 1) {
                cell->configCell(PartnerDetailCell::plainLook(row.text));
            } else {
                cell->configCell(PartnerDetailCell::titleLook(row.text));
                cell->setUserInteractionEnabled(false);
            }
            // Row 0 and 1 show the contact's own icon.
            if (row.index < 2 && row.index < detailImgArray.size()) {
                cell->markImgView->setHidden(true);
                cell->markImgView->setImage(Image::named(detailImgArray[row.index].icon));
            }
            break;
        case Kind::Store:
        case Kind::Rating:
            cell->configCell(Look{.text = row.text, .icon = PartnerDetailCell::kTitleIcon, .fontSize = 16,
                                  .showsArrow = true, .separator = PartnerDetailCell::kTitleSeparator});
            if (row.kind == Kind::Rating) {
                cell->setUserInteractionEnabled(false);
                cell->arrowImgView->setHidden(true);
                if (auto stars = LayoutResource::loadFirst<GeneralRatingView>("GeneralRatingView")) {
                    Rect frame = stars->frame();
                    frame.origin = Point{pageStyle.ratingX, 4};
                    stars->setFrame(frame);
                    if (stars->scoreNameLabel) stars->scoreNameLabel->setText("");
                    if (stars->ratingView) {
                        stars->ratingView->reduceDis(10);
                        const double rate = std::atof(partnerDetail->praiserate.value_or("0").c_str());
                        stars->ratingView->displayRating(static_cast<float>(static_cast<int>(rate / 100 * 5)));
                    }
                    cell->contentView()->addSubview(stars);
                }
            }
            break;
        case Kind::NearbyTitle:
        case Kind::StylistTitle: {
            Look look = PartnerDetailCell::titleLook(row.text);
            if (row.kind == Kind::StylistTitle) look.textX = 50;
            cell->configCell(look);
            cell->setUserInteractionEnabled(false);
            break;
        }
        case Kind::AllStylists: {
            Look look = PartnerDetailCell::plainLook(row.text);
            look.textX = 20;
            cell->configCell(look);
            break;
        }
        default:
            cell->configCell(PartnerDetailCell::plainLook(row.text));
            break;
    }
    return cell;
}

void PartnerDetailsViewController::didSelectRow(const PartnerDetailRow& row) {
    if (!partnerDetail) return;
    switch (row.kind) {
        case Kind::Deal:
        case Kind::Coupon: {
            const auto& list = row.kind == Kind::Deal ? partnerDetail->groupPurchaseArray : partnerDetail->couponArray;
            if (!list || row.index >= list->size()) return;
            const int id = productIdOf((*list)[row.index]);
            if (row.kind == Kind::Deal) {
                auto deal = std::make_shared<GroupPurchaseDetailViewController>();
                deal->setProductId(id);
                pushScreen(deal);
            } else {
                auto coupon = std::make_shared<NewCouponDetailViewController>();
                coupon->setCouponId(id);
                pushScreen(coupon);
            }
            return;
        }
        case Kind::Contact:
            if (row.tag == kAddressRow) openMap(3);
            if (row.tag == kPhoneRow) showPhoneSheet();
            return;
        case Kind::Store:
            // "点击查看更多" and "门店信息" both open the trade details.
            if (row.index < 2) openTradeDetails();
            return;
        case Kind::AllReviews:
            openAllReviews();
            return;
        case Kind::NearbyItem: {
            if (row.index >= otherGroupArray.size()) return;
            auto coupon = std::make_shared<NewCouponDetailViewController>();
            coupon->setCouponId(intValueOfText(readText(otherGroupArray[row.index], "productid").value_or("0")));
            pushScreen(coupon);
            return;
        }
        default:
            return;
    }
}

// The bar (back, map, group dinner, comment, favourite, share), the table, and the phone panel
// over its dimming view, out of sight.
void PartnerDetailsViewController::buildPageLayout(LayoutBuilder& b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    root->addSubview(table);
    b.outlet("tableView", table);

    const TitleBar navi = TitleBar::make();
    root->addSubview(navi.bar);
    b.outlet("navBgView", navi.bar);
    b.action(navi.back, "backAction:");
    struct BarButton {
        const char* outlet;
        const char* action;
        const char* title;
        double x;
    };
    const BarButton buttons[] = {
        {"mapButton", "partnerLocation:", "地图", 69},
        {"groupDinnerbtn", "groupDinnerAction:", "组饭局", 141},
        {"commentbtn", "commentAction:", "点评", 141},
        {"favoritebtn", "favoriteAction:", "喜欢", 213},
        {"shareButton", "shareAction:", "分享", 267},
    };
    for (const auto& item : buttons) {
        auto button = std::make_shared<Button>(Rect{item.x, 3, 38, 39});
        button->setTitle(std::string(item.title));
        button->setAccessibilityLabel(item.title);  // read out once the favourite empties its title
        navi.bar->addSubview(button);
        b.outlet(item.outlet, button);
        b.action(button, item.action);
    }

    auto layover = std::make_shared<View>(Rect{0, -400, 320, 400});
    layover->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
    root->addSubview(layover);
    b.outlet("layoverView", layover);
    auto phone = std::make_shared<View>(Rect{0, 568, 320, 168});
    phone->setBackgroundColor(Color::rgba(1, 1, 1));
    auto number = std::make_shared<Label>(Rect{20, 20, 280, 30});
    number->setTextAlignment(TextAlignment::Center);
    phone->addSubview(number);
    root->addSubview(phone);
    b.outlet("phoneView", phone);
    b.outlet("partnerPhoneLabel", number);
}

PLATFORM_LAYOUT(PartnerDetailsViewController, "PartnerDetailsViewController", b) {
    PartnerDetailsViewController::buildPageLayout(b);
}

}  // namespace quorvi
