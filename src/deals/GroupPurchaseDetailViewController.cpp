#include "deals/GroupPurchaseDetailViewController.h"

#include "account/AccountLayout.h"
#include "account/LoginViewController.h"
#include "aroundme/PartnerMapViewController.h"
#include "checkout/ScoreSubmitOrderViewController.h"
#include "checkout/SubmitOrderViewController.h"
#include "coupons/OtherStoresViewController.h"
#include "deals/GroupPurchaseDetailContentCell.h"
#include "deals/GroupPurchaseDetailContentHeader.h"
#include "deals/GroupPurchaseNewDetailImageCell.h"
#include "deals/PhotoBookViewController.h"
#include "merchants/PartnerDetailCell.h"
#include "merchants/PartnerDetailsViewController.h"
#include "merchants/PartnerHairDetailsViewController.h"
#include "model/CommentInfo.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/LoginInfo.h"
#include "model/PartnerDetail.h"
#include "model/RecordReader.h"
#include "model/RecordText.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/kits/ShareKit.h"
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
#include "reviews/PreCommentViewController.h"
#include "service/AppContext.h"
#include "service/Deployment.h"
#include "service/LocalCalendar.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/BrowserViewController.h"
#include "shell/FavouriteRequest.h"
#include "shell/LoginPrompt.h"
#include "shell/ScreenRequest.h"
#include "shell/SysFunction.h"
#include "shell/TelephoneCall.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr double kPictureRowHeight = 170;
constexpr double kOtherDealRowHeight = 44;
constexpr int kLogoTag = 3001;
constexpr int kTitleRowTag = 77;
// The application frame: the screen without the status bar.
constexpr double kApplicationFrameHeight = 548;
constexpr const char* kCommentSent = "comment_sent";

bool hasCustomerLogin() {
    auto login = LoginSession::loginInfo();
    return login && login->customerId != 0;
}

// The login form alone, by the outer navigation container.
void presentLoginAlone() {
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController())
        delegate->navigationController()->presentViewController(std::make_shared<LoginViewController>(), true);
}

// The end date lies before the moment 0.1 s from now; a missing or unreadable one has not passed.
bool hasEnded(const std::optional<std::string>& endDate) {
    auto end = LocalCalendar::parse(endDate.value_or(""), true);
    return end && *end < LocalCalendar::now() + 0.1;
}

}  // namespace

GroupPurchaseDetailViewController::~GroupPurchaseDetailViewController() {
    if (carouselTimer_) carouselTimer_->invalidate();
    NotificationCenter::defaultCenter().removeObserver(this);
}

void GroupPurchaseDetailViewController::bindings(LayoutBindings& b) {
    using C = GroupPurchaseDetailViewController;
    BaseViewController::bindings(b);
    b.outlet("navBgView", &C::navBgView)
        .outlet("titleLabel", &C::titleLabel)
        .outlet("tableView", &C::tableView)
        .outlet("mapButton", &C::mapButton)
        .outlet("favoritebtn", &C::favoritebtn)
        .outlet("shareButton", &C::shareButton)
        .outlet("phoneView", &C::phoneView)
        .outlet("partnerPhoneLabel", &C::partnerPhoneLabel)
        .outlet("layoverView", &C::layoverView)
        .action("backButtonAction:", &C::backButtonAction)
        .action("favoriteAction:", &C::favoriteAction)
        .action("shareButtonAction:", &C::shareButtonAction)
        .action("mapButtonAction:", &C::mapButtonAction)
        .action("commentButtonAction:", &C::commentButtonAction)
        .action("callPhone:", &C::callPhone)
        .action("cancel:", &C::cancel);
}

void GroupPurchaseDetailViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    adArray_.clear();
    BaseViewController::viewDidLoad();

    std::weak_ptr<GroupPurchaseDetailViewController> weakSelf = sharedAs<GroupPurchaseDetailViewController>();
    NotificationCenter::defaultCenter().addObserver(sharedAs<GroupPurchaseDetailViewController>(), kCommentSent,
                                                    [weakSelf](const Notification&) {
                                                        if (auto self = weakSelf.lock()) self->commentSent();
                                                    });
    const double panel = phoneView->frame().height();
    layoverView->setFrame(Rect{0, panel - kApplicationFrameHeight, 320, kApplicationFrameHeight - panel});

    tableView->setDataSource(sharedAs<TableViewDataSource>());
    tableView->setDelegate(sharedAs<TableViewDelegate>());
    tableView->setHidden(true);
    loadData();
    if (hasCustomerLogin()) loadFavorateState();
    loadCommentInfo();
    // The timer holds the screen weakly: a popped screen goes, and its timer with it.
    carouselTimer_ = Timer::scheduledTimer(kPageTurnInterval, true, weakSelf, [weakSelf](Timer&) {
        if (auto self = weakSelf.lock()) self->pageTurn();
    });
}

void GroupPurchaseDetailViewController::commentSent() {
    loadData();
    loadCommentInfo();
}

void GroupPurchaseDetailViewController::disableActionButton() {
    shareButton->setEnabled(false);
    favoritebtn->setEnabled(false);
    mapButton->setEnabled(false);
}

void GroupPurchaseDetailViewController::pageTurn() {
    auto cell = std::dynamic_pointer_cast<GroupPurchaseNewDetailImageCell>(
        tableView->cellForRowAtIndexPath(IndexPath{0, 0}));
    if (cell) cell->pageTurn();
}

void GroupPurchaseDetailViewController::backButtonAction(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void GroupPurchaseDetailViewController::push(const std::shared_ptr<ViewController>& screen) {
    if (auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

// User actions

void GroupPurchaseDetailViewController::buyButtonAction(Button&) {
    if (!LoginPrompt::loggedInOrPresent()) return;
    if (!detailInfo_) return;
    if (!detailInfo_->isLeftProduct) return showAlertWithTitle("提示", kSoldOutMessage);
    std::shared_ptr<ViewController> form;
    if (isScoreCanBuy_) {
        auto points = std::make_shared<ScoreSubmitOrderViewController>();
        points->detailInfo = detailInfo_;
        points->productId = productId_;
        points->payType = 2;
        form = points;
    } else {
        auto money = std::make_shared<SubmitOrderViewController>();
        money->detailInfo = detailInfo_;
        money->productId = productId_;
        money->payType = 1;
        money->isOnline = !detailInfo_->supportOfflinePay;
        form = money;
    }
    auto container = std::make_shared<NavigationController>(form);
    container->setNavigationBarHidden(true);
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController())
        delegate->navigationController()->presentViewController(container, true);
}

void GroupPurchaseDetailViewController::favoriteAction(Button&) {
    QLOG("favorite");
    if (!LoginPrompt::loggedInOrPresent()) return;
    auto self = sharedAs<GroupPurchaseDetailViewController>();
    FavouriteRequest::add(*this, std::to_string(productId_), FavouriteRequest::kProductType, [self] {
        self->showToast("你已喜欢该团购券");
        self->favoritebtn->setEnabled(false);
    });
}

std::string GroupPurchaseDetailViewController::shareText(const std::string& productshow) {
    return std::string("欢迎使用Quorvi") + "" + " " + productshow;
}

void GroupPurchaseDetailViewController::shareButtonAction(Button&) {
    if (!LoginPrompt::loggedInOrPresent()) return;
    ShareKit::shared().showShareSheet(ShareKit::Sheet{
        .appKey = std::string(deployment::kShareAppKey),
        .text = shareText(productshow_),
        .imageName = "icon.png",
        .platforms = {SharePlatform::MicroBlog, SharePlatform::SecondMicroBlog, SharePlatform::ChatSession,
                      SharePlatform::ChatTimeline},
        .delegate = weak_from_this(),
    });
}

void GroupPurchaseDetailViewController::mapButtonAction(Button&) {
    if (!detailInfo_) return;
    auto store = std::make_shared<PartnerDetail>();
    store->partnerId = std::to_string(detailInfo_->nearestParterId);
    store->partnerName = detailInfo_->partnerName;
    store->iconUrl = detailInfo_->imageUrl;
    store->address = detailInfo_->address;
    store->phoneNumber = detailInfo_->phone;
    store->longitude = detailInfo_->longitude;
    store->latitude = detailInfo_->latitude;
    auto map = std::make_shared<PartnerMapViewController>();
    map->listMode = false;
    map->partners = {store};
    map->hasMore = false;
    push(map);
}

void GroupPurchaseDetailViewController::commentButtonAction(Button&) {
    writeReview();
}

void GroupPurchaseDetailViewController::writeReview() {
    if (!hasCustomerLogin()) return presentLoginAlone();
    auto review = std::make_shared<PreCommentViewController>();
    // The review names the deal's nearest store, not merchant "0".
    if (detailInfo_) {
        review->partnerId = detailInfo_->nearestParterId;
        review->partnerName = detailInfo_->partnerName.value_or("");
    }
    push(review);
}

void GroupPurchaseDetailViewController::hidePhonePanel() {
    auto panel = phoneView;
    auto dimming = layoverView;
    View::animate(0.2, 0.2, 0, [panel, dimming] {
        panel->setFrame(Rect{0, kApplicationFrameHeight, 320, panel->frame().height()});
        Rect dim = dimming->frame();
        dimming->setFrame(Rect{dim.origin.x, -dim.height(), dim.width(), dim.height()});
    });
}

void GroupPurchaseDetailViewController::callPhone(Button&) {
    hidePhonePanel();
    TelephoneCall::dial(partnerPhoneLabel->text());
}

void GroupPurchaseDetailViewController::cancel(Button&) {
    hidePhonePanel();
}

void GroupPurchaseDetailViewController::didShowPhotoBookViewController(const std::vector<std::string>& pictures) {
    auto book = std::make_shared<PhotoBookViewController>();
    book->array = pictures;
    if (detailInfo_) {
        book->productsShow = detailInfo_->detail.value_or("");
        book->productName = detailInfo_->productName.value_or("");
    }
    push(book);
}

void GroupPurchaseDetailViewController::didOtherShopButtonClicked(GroupPurchaseDetailContentCell&, Button&) {
    QLOG("other Partner");
    if (!detailInfo_) return;
    auto stores = std::make_shared<OtherStoresViewController>();
    stores->partnerId = detailInfo_->productId;
    stores->source = OtherStoresViewController::kSourceProduct;
    stores->targetId = detailInfo_->nearestParterId;
    push(stores);
}

void GroupPurchaseDetailViewController::didPhoneButtonClicked(GroupPurchaseDetailContentCell&, Button&) {
    const std::string phone = detailInfo_ ? detailInfo_->phone.value_or("") : "";
    if (phone.empty()) return showToast("电话号码为空");
    if (!TelephoneCall::deviceCanCall()) return showToast("您的设备不能打电话");
    partnerPhoneLabel->setText(phone);
    auto sheet = std::make_shared<ActionSheet>("电话：" + phone, sharedAs<ActionSheetDelegate>(),
                                               std::string("取消"), std::string("拨打电话"));
    sheet->setTag(kPhoneSheetTag);
    sheet->showInView(view());
}

void GroupPurchaseDetailViewController::clickedButtonAtIndex(ActionSheet& actionSheet, int buttonIndex) {
    if (actionSheet.tag() != kPhoneSheetTag || buttonIndex == actionSheet.cancelButtonIndex()) return;
    if (detailInfo_) TelephoneCall::dial(detailInfo_->phone.value_or(""));
}

void GroupPurchaseDetailViewController::didEnterShopButtonClicked(GroupPurchaseDetailContentCell&, Button&) {
    if (!detailInfo_ || detailInfo_->allowordertype == kBlockedOrderType) return;
    if (detailInfo_->subCategory == kSalonSubCategory) {
        auto salon = std::make_shared<PartnerHairDetailsViewController>();
        salon->setPartnerId(detailInfo_->nearestParterId);
        return push(salon);
    }
    auto merchant = std::make_shared<PartnerDetailsViewController>();
    merchant->setPartnerId(detailInfo_->nearestParterId);
    push(merchant);
}

void GroupPurchaseDetailViewController::didCommentButtonClicked(GroupPurchaseDetailContentCell&, Button&) {
    if (!detailInfo_) return;
    auto comments = std::make_shared<CommentViewController>();
    comments->productId = detailInfo_->productId;
    comments->notAddComment = true;
    comments->fromType = 1;
    push(comments);
}

std::optional<std::string> GroupPurchaseDetailViewController::detailPageAddress(
    const std::optional<std::string>& productsShow) {
    if (!productsShow) return std::nullopt;
    std::string address = *productsShow;
    const size_t at = address.find("tuan");
    if (at != std::string::npos) address.replace(at, 4, "tuan/detail");
    return address;
}

void GroupPurchaseDetailViewController::didDetailButtonClicked(GroupPurchaseDetailContentCell&, Button&) {
    auto browser = std::make_shared<BrowserViewController>();
    browser->targetUrl = detailPageAddress(detailInfo_ ? detailInfo_->productsShow : std::nullopt);
    push(browser);
}

void GroupPurchaseDetailViewController::moreCommentClicked(GroupPurchaseDetailContentCell&, Button*) {
    writeReview();
}

// Requests

void GroupPurchaseDetailViewController::loadData() {
    const Location location = TTLocationService::sharedService()->location();
    Json parameters = Json::object();
    parameters["productid"] = std::to_string(productId_);
    parameters["longitude"] = std::to_string(location.longitude);
    parameters["latitude"] = std::to_string(location.latitude);
    QLOG("request params %s", consoleJson(parameters).c_str());
    // A closed screen goes at once; its late answers find nothing.
    std::weak_ptr<GroupPurchaseDetailViewController> weakSelf = sharedAs<GroupPurchaseDetailViewController>();
    // Loaded or not, the share button follows whether a deal is known.
    auto settleShare = [](GroupPurchaseDetailViewController& screen) {
        if (screen.detailInfo_) {
            screen.shareButton->setEnabled(true);
        } else {
            screen.disableActionButton();
        }
    };
    ScreenRequest::send(
        *this, "GetProductDetail", parameters,
        {.overlayText = "加载中...",
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::TextToast,
         .refusalText = "加载失败",
         .failure = ScreenRequest::FailureNotice::Toast,
         .failureText = "网络不给力！",
         .hold = ScreenRequest::ScreenHold::Weak},
        [weakSelf, settleShare](const Json& dic) {
            auto self = weakSelf.lock();
            if (!self) return;
            QLOG("response:%s", consoleJson(dic).c_str());
            self->detailInfo_ = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(dic);
            self->isScoreCanBuy_ = self->detailInfo_->isScoreCanBuy;
            self->otherProductList_ = dic.is_object() && dic.contains("otherproductlist")
                                          ? std::optional<Json>(dic["otherproductlist"])
                                          : std::nullopt;
            self->productshow_ = readText(dic, "productshow").value_or("");
            self->tableView->reloadData();
            self->tableView->setHidden(false);
            settleShare(*self);
        },
        [weakSelf, settleShare](const Json& dic) {
            auto self = weakSelf.lock();
            if (!self) return;
            QLOG("response:%s", consoleJson(dic).c_str());
            settleShare(*self);
        },
        [weakSelf] {
            if (auto self = weakSelf.lock()) self->disableActionButton();
        });
}

void GroupPurchaseDetailViewController::loadCommentInfo() {
    Json parameters = Json::object();
    parameters["productid"] = std::to_string(productId_);
    parameters["partnerid"] = "0";
    parameters["commenttype"] = "2";
    parameters["pagesize"] = "4";
    parameters["pageindex"] = "1";
    // A closed screen goes at once; its late answers find nothing.
    std::weak_ptr<GroupPurchaseDetailViewController> weakSelf = sharedAs<GroupPurchaseDetailViewController>();
    ScreenRequest::send(
        *this, "GetCommentList", parameters,
        {.overlayText = std::nullopt,
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::TextToast,
         .refusalText = "加载失败",
         .failure = ScreenRequest::FailureNotice::None,
         .hold = ScreenRequest::ScreenHold::Weak},
        [weakSelf](const Json& dic) {
            auto self = weakSelf.lock();
            if (!self) return;
            // The deal's overlay goes too, should its answer still be on the way.
            self->hideLoadingView();
            self->commentList_ = std::vector<std::shared_ptr<CommentInfo>>{};
            if (auto list = CommentInfo::commentListWithdic(dic)) {
                self->commentList_ = *list;
                if (!list->empty()) self->tableView->reloadData();
            }
        },
        [weakSelf](const Json&) {
            if (auto self = weakSelf.lock()) self->hideLoadingView();
        });
}

void GroupPurchaseDetailViewController::loadFavorateState() {
    favoritebtn->setEnabled(false);
    // A closed screen goes at once; its late answer finds nothing.
    std::weak_ptr<GroupPurchaseDetailViewController> weakSelf = sharedAs<GroupPurchaseDetailViewController>();
    FavouriteRequest::loadLiked(productId_, "2", [weakSelf](bool liked) {
        if (auto self = weakSelf.lock()) self->favoritebtn->setEnabled(!liked);
    });
}

// Table answers

int GroupPurchaseDetailViewController::numberOfSectionsInTableView(TableView&) {
    return otherProductList_ ? 3 : 2;
}

int GroupPurchaseDetailViewController::otherProductCount() const {
    if (!otherProductList_ || !otherProductList_->is_array()) return 0;
    return static_cast<int>(otherProductList_->size());
}

const Json* GroupPurchaseDetailViewController::otherProduct(int row) const {
    if (row < 1 || row > otherProductCount()) return nullptr;
    return &(*otherProductList_)[static_cast<size_t>(row - 1)];
}

int GroupPurchaseDetailViewController::numberOfRowsInSection(TableView&, int section) {
    QLOG("numberOfRowsInSection----section = %d  ", section);
    if (!detailInfo_) return 0;
    if (section < 2) return 1;
    const int count = otherProductCount();
    QLOG("number of row in section 2 = %d", count);
    return count > 0 ? count + 1 : 0;
}

std::optional<double> GroupPurchaseDetailViewController::heightForRowAtIndexPath(TableView&,
                                                                                 const IndexPath& indexPath) {
    if (indexPath.section == 0) return AppContext::sharedContext()->isDisplayImage() ? kPictureRowHeight : 0;
    if (indexPath.section == 1) {
        if (isFromTravel_) return GroupPurchaseDetailContentCell::travelCellHeight(detailInfo_);
        return GroupPurchaseDetailContentCell::cellHeight(
            detailInfo_, commentList_.value_or(std::vector<std::shared_ptr<CommentInfo>>{}));
    }
    return kOtherDealRowHeight;
}

std::optional<double> GroupPurchaseDetailViewController::heightForHeaderInSection(TableView&, int section) {
    return section == 1 ? GroupPurchaseDetailContentHeader::kHeight : 0;
}

std::shared_ptr<View> GroupPurchaseDetailViewController::viewForHeaderInSection(TableView&, int section) {
    if (section != 1 || !detailInfo_) return nullptr;
    auto header = LayoutResource::loadLast<GroupPurchaseDetailContentHeader>(GroupPurchaseDetailContentHeader::kLayout);
    if (!header) return nullptr;
    if (hasEnded(detailInfo_->endDate)) header->buyButton->setUserInteractionEnabled(false);
    if (detailInfo_->allowordertype == kBlockedOrderType) header->buyButton->setUserInteractionEnabled(false);
    std::weak_ptr<GroupPurchaseDetailViewController> weakSelf = sharedAs<GroupPurchaseDetailViewController>();
    header->buyButton->addTarget(
        weakSelf,
        [weakSelf](Control& sender) {
            if (auto self = weakSelf.lock()) self->buyButtonAction(static_cast<Button&>(sender));
        },
        ControlEvents::TouchUpInside);
    header->isScoreCanBuy = isScoreCanBuy_;
    header->configView(detailInfo_, productId_);
    return header;
}

std::shared_ptr<TableViewCell> GroupPurchaseDetailViewController::cellForRowAtIndexPath(TableView& table,
                                                                                        const IndexPath& indexPath) {
    if (!detailInfo_) return nullptr;
    if (indexPath.section == 0) return pictureCell(table);
    if (indexPath.section == 1) return bodyCell(table);
    return otherDealCell(table, indexPath.row);
}

std::shared_ptr<TableViewCell> GroupPurchaseDetailViewController::pictureCell(TableView& table) {
    auto cell = std::dynamic_pointer_cast<GroupPurchaseNewDetailImageCell>(
        table.dequeueReusableCellWithIdentifier(GroupPurchaseNewDetailImageCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadLast<GroupPurchaseNewDetailImageCell>(GroupPurchaseNewDetailImageCell::kIdentifier);
    if (!cell) return nullptr;
    cell->setUserInteractionEnabled(true);
    cell->delegate = sharedAs<GroupPurchaseNewDetailImageCellDelegate>();

    const auto& pictures = detailInfo_->imgdetailurl;
    if (pictures && !pictures->empty()) {
        // Filled once, so reloads keep one copy of each picture.
        if (adArray_.empty()) {
            adArray_ = componentsSeparatedByString(*pictures, ";");
            if (detailInfo_->imageUrl && !detailInfo_->imageUrl->empty())
                adArray_.insert(adArray_.begin(), *detailInfo_->imageUrl);
        }
        cell->configCellWithData(adArray_);
    } else if (adArray_.empty()) {
        cell->configcellWithDefaultImage(detailInfo_->imageUrl.value_or(""));
        if (cell->image) cell->image->setFrame(Rect{0, -5, 320, 180});
    } else {
        return cell;
    }
    if (detailInfo_->channelId == kLashouChannel && !cell->viewWithTag(kLogoTag)) {
        auto logo = std::make_shared<ImageView>(Rect{264, 0, 56, 19});
        logo->setImage(Image::named("icon_lashou.png"));
        logo->setTag(kLogoTag);
        cell->addSubview(logo);
    }
    return cell;
}

std::shared_ptr<TableViewCell> GroupPurchaseDetailViewController::bodyCell(TableView& table) {
    auto cell = std::dynamic_pointer_cast<GroupPurchaseDetailContentCell>(
        table.dequeueReusableCellWithIdentifier(GroupPurchaseDetailContentCell::kIdentifier));
    if (!cell) {
        cell = LayoutResource::loadFirst<GroupPurchaseDetailContentCell>(GroupPurchaseDetailContentCell::kIdentifier);
        if (!cell) return nullptr;
        if (isFromTravel_) cell->isFromTravel = true;
    }
    QLOG("isfromtravel %d", isFromTravel_ ? 1 : 0);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->commentArray = commentList_.value_or(std::vector<std::shared_ptr<CommentInfo>>{});
    if (isFromTravel_) {
        mapButton->setHidden(true);
        titleLabel->setText(kTravelTitle);
        cell->configTravelCell(detailInfo_);
    } else {
        cell->configCell(detailInfo_);
    }
    if (detailInfo_->channelId == kLashouChannel) {
        cell->detailInfoLabel->setTextColor(Color::red());
        cell->detailInfoLabel->setText("注：本券由拉手网提供");
    }
    cell->delegate = sharedAs<GroupPurchaseDetailContentCellDelegate>();
    return cell;
}

std::shared_ptr<TableViewCell> GroupPurchaseDetailViewController::otherDealCell(TableView& table, int row) {
    auto cell = std::dynamic_pointer_cast<PartnerDetailCell>(
        table.dequeueReusableCellWithIdentifier(PartnerDetailCell::kIdentifier));
    // A title row has its own pictures and font; an entry row starts from the layout's.
    if (!cell || (row > 0 && cell->tag() == kTitleRowTag))
        cell = LayoutResource::loadFirst<PartnerDetailCell>(PartnerDetailCell::kIdentifier);
    if (!cell) return nullptr;
    cell->setSelectionStyle(TableViewCellSelectionStyle::Blue);
    if (row == 0) {
        cell->setTag(kTitleRowTag);
        cell->markImgView->setImage(Image::named("group_detail_icon_other.png"));
        cell->separateImgView->setImage(Image::named("group_detail_redline.png"));
        cell->showLabel->setFont(Font::systemFont(16));
        cell->showLabel->setText("其他团购");
        cell->arrowImgView->setHidden(true);
        cell->setUserInteractionEnabled(false);
        QLOG("self.otherProductList =%s ", consoleJson(otherProductList_.value_or(Json())).c_str());
        return cell;
    }
    Rect label = cell->showLabel->frame();
    label.origin.x = 20;
    cell->showLabel->setFrame(label);
    const Json* entry = otherProduct(row);
    cell->showLabel->setText(entry ? readText(*entry, "title").value_or("") : "");
    cell->setUserInteractionEnabled(true);
    cell->arrowImgView->setHidden(false);
    QLOG(" cell.showLabel.text =%s ", cell->showLabel->text().c_str());
    return cell;
}

bool GroupPurchaseDetailViewController::shouldHighlightRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    return indexPath.section == 2 && indexPath.row > 0;
}

void GroupPurchaseDetailViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    if (indexPath.section != 2 || indexPath.row < 1) return;
    table.deselectRowAtIndexPath(indexPath, true);
    const Json* entry = otherProduct(indexPath.row);
    if (!entry) return;
    auto other = std::make_shared<GroupPurchaseDetailViewController>();
    other->setProductId(readInt(*entry, "productid"));
    push(other);
}

// The bar (back, title, map, favourite, share) over the table; the telephone panel waits below
// the screen under its dimming view.
PLATFORM_LAYOUT(GroupPurchaseDetailViewController, "GroupPurchaseDetailViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto button = [&](Rect frame, const char* label, const char* picture, const char* action) {
        auto made = std::make_shared<Button>(frame);
        made->setAccessibilityLabel(label);
        made->setImage(Image::named(picture));
        bar->addSubview(made);
        b.action(made, action);
        return made;
    };
    button(Rect{4, 7, 40, 30}, "返回", "nav_back.png", "backButtonAction:");
    auto title = std::make_shared<Label>(Rect{50, 7, 90, 30});
    title->setText("团购详情");
    title->setTextColor(Color::white());
    title->setFont(Font::boldSystemFont(18));
    bar->addSubview(title);
    button(Rect{148, 7, 40, 30}, "写点评", "nav_comment.png", "commentButtonAction:");
    auto map = button(Rect{190, 7, 40, 30}, "地图", "nav_map.png", "mapButtonAction:");
    auto favourite = button(Rect{232, 7, 40, 30}, "收藏", "nav_favorite.png", "favoriteAction:");
    auto share = button(Rect{274, 7, 40, 30}, "分享", "nav_share.png", "shareButtonAction:");

    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);

    auto dimming = std::make_shared<View>(Rect{0, 0, 320, 400});
    dimming->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
    auto panel = std::make_shared<View>(Rect{0, 568, 320, 148});
    panel->setBackgroundColor(Color::white());
    auto number = std::make_shared<Label>(Rect{20, 10, 280, 30});
    auto call = std::make_shared<Button>(Rect{20, 50, 280, 40});
    call->setTitle(std::string("拨打电话"));
    auto dismiss = std::make_shared<Button>(Rect{20, 98, 280, 40});
    dismiss->setTitle(std::string("取消"));
    panel->addSubview(number);
    panel->addSubview(call);
    panel->addSubview(dismiss);
    b.action(call, "callPhone:");
    b.action(dismiss, "cancel:");

    root->addSubview(table);
    root->addSubview(bar);
    root->addSubview(dimming);
    root->addSubview(panel);
    b.outlet("navBgView", bar);
    b.outlet("titleLabel", title);
    b.outlet("tableView", table);
    b.outlet("mapButton", map);
    b.outlet("favoritebtn", favourite);
    b.outlet("shareButton", share);
    b.outlet("phoneView", panel);
    b.outlet("partnerPhoneLabel", number);
    b.outlet("layoverView", dimming);
}

}  // namespace quorvi
