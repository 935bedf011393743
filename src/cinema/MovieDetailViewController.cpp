/*
 * Shows one film's details and its comments. viewDidLoad sets the title and requests
 * GetMovieDetail for info's film number, and the answer becomes detailInfo. Row 0 is the header
 * with a picture strip and the description, and row 1 is the comment box. Comment rows follow,
 * plus one extra row when hasMore() is true; with no comments only the header row exists. The
 * header and comment-box cells call back through expandDetailTableViewCell and
 * expandCommentPublishView, which flip a flag, store the reported height and reload the table, so
 * heightForRowAtIndexPath returns the new size.
 */
#include "cinema/MovieDetailViewController.h"

#include "cinema/CinemaRowLayout.h"
#include "cinema/DetailTableViewCell.h"
#include "cinema/ZSTCommentDetailTableViewCell.h"
#include "cinema/ZSTCommentPublishTableViewCell.h"
#include "model/LoginInfo.h"
#include "model/MovieDetailInfo.h"
#include "model/PosterInfoList.h"
#include "model/RecordReader.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"
#include "service/APIClient.h"
#include "service/LoginSession.h"
#include "shell/AWActionSheet.h"
#include "shell/AWActionSheetCell.h"
#include "shell/AppDelegate.h"
#include "shell/FavouriteRequest.h"
#include "shell/LoginPrompt.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "shell/routes/ShareRoute.h"

using namespace platform;

namespace quorvi {

void MovieDetailViewController::bindings(LayoutBindings& b) {
    // The base TTRefreshTableViewController bindings come first; the names here must match those
    // the layout below registers.
    TTRefreshTableViewController::bindings(b);
    using M = MovieDetailViewController;
    b.outlet("navBgView", &M::navBgView)
        .outlet("detailTitleLabel", &M::detailTitleLabel)
        .outlet("favoritebtn", &M::favoritebtn)
        .action("like:", &M::like)
        .action("share:", &M::share);
}

void MovieDetailViewController::viewDidLoad() {
    fitBarBelowStatusBar(navBgView.get());
    TTRefreshTableViewController::viewDidLoad();
    if (detailTitleLabel) detailTitleLabel->setText(info ? info->moviesname.value_or("") : "");
    getMoviePlayDetail();
}

void MovieDetailViewController::getMoviePlayDetail() {
    loadDetail(false);
}

// Only a pull for page 1 reloads the detail; later pages do nothing here.
void MovieDetailViewController::loadDataForPage(int32_t page) {
    if (page == 1) loadDetail(true);
}

void MovieDetailViewController::loadDetail(bool fromPull) {
    // Only the first load shows the overlay; a pull relies on the refresh indicator. Both closures
    // below hide the overlay and call doneLoadingData, so either path ends the loading state.
    if (!fromPull) showLoadingViewWithMessage(std::string("加载中..."));
    auto login = AppDelegate::currentLogin();
    // params is rebuilt on every load and logged before it is sent.
    params = Json::object();
    params["movienum"] = info ? info->movienum.value_or("") : "";
    params["imei"] = Device::current().identifier();
    params["msisdn"] = login ? login->phonenum.value_or("") : "";
    QLOG("request params %s", params.dump().c_str());
    auto self = sharedAs<MovieDetailViewController>();
    // The answer's "result" is not consulted: "info" alone makes the record.
    ScreenRequest::send(*this, "GetMovieDetail", params,
                        ScreenRequest::Style{.overlayText = std::nullopt,
                                             .rule = AnswerRule::AnyAnswer,
                                             .failure = ScreenRequest::FailureNotice::None},
                        [self](const Json& answer) {
                            self->detailInfo = MovieDetailInfo::movieDetailInfoWithDic(answer);
                            self->hideLoadingView();
                            self->doneLoadingData();
                        },
                        {}, [self] {
                            self->hideLoadingView();
                            self->doneLoadingData();
                        });
}

// ---- like and share

void MovieDetailViewController::like(Button&) {
    favoriteAction();
}

void MovieDetailViewController::share(Button&) {
    shareAction();
}

void MovieDetailViewController::favoriteAction() {
    QLOG("favorite");
    if (!LoginPrompt::loggedInOrPresent()) return;
    auto self = sharedAs<MovieDetailViewController>();
    // A film opened from an order or a cinema has no id: the id goes empty.
    FavouriteRequest::add(
        *this, info ? info->moviesid.value_or("") : "", FavouriteRequest::kProductType,
        [self] { self->showToast(kLiked); }, FavouriteRequest::RefusalAlert::BlankTitle);
}

void MovieDetailViewController::shareAction() {
    QLOG("share");
    if (!LoginPrompt::loggedInOrPresent()) return;
    // The sheet offers four items and calls back into DidTapOnItemAtIndex with the index tapped.
    auto sheet = std::make_shared<AWActionSheet>(sharedAs<MovieDetailViewController>(), 4);
    sheet->showInView(view());
}

void MovieDetailViewController::DidTapOnItemAtIndex(int index) {
    const std::string picture = info ? info->moviesimg.value_or("") : "";
    // Example: items 0 and 1 send no picture, while items 2 and 3 send the poster address. That
    // same address is the content link for every item.
    auto composer = Route<ShareRoute>::make({.sheetItem = index,
                                             .flag = 0,
                                             .shareName = info ? info->moviesname.value_or("") : "",
                                             .contentUrl = picture,
                                             .imageUrl = index >= 2 ? picture : ""});
    if (!composer) return;
    if (auto navigation = navigationController()) navigation->pushViewController(composer, true);
}

// ---- the table: the header row alone while no comment is held

int MovieDetailViewController::numberOfRowsInSection(TableView&, int) {
    // Example: no comments give 1 row, the header. Three comments with more to load give 3 + 2 + 1
    // = 6 rows: header, comment box, three comments and the extra row.
    return dataArray().empty() ? 1 : static_cast<int>(dataArray().size()) + 2 + (hasMore() ? 1 : 0);
}

std::optional<double> MovieDetailViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // An open header adds kOpenHeaderExtra to the height the cell last reported; a closed one uses
    // the fixed height.
    if (indexPath.row == 0) return isHeaderExpand ? headerHeight + kOpenHeaderExtra : kClosedHeaderRow;
    if (indexPath.row == 1) return isPublishExpand ? publishHeight + kClosedCommentBoxRow : kClosedCommentBoxRow;
    // Rows 2 through size + 1 are the comments. Each one's height comes from a freshly loaded
    // comment cell's resizeTheCellHeight, and the extra last row uses kOtherRow.
    if (indexPath.row >= 2 && static_cast<size_t>(indexPath.row) <= dataArray().size() + 1)
        return LayoutResource::loadFirst<ZSTCommentDetailTableViewCell>(ZSTCommentDetailTableViewCell::kIdentifier)
            ->resizeTheCellHeight();
    return kOtherRow;
}

std::shared_ptr<TableViewCell> MovieDetailViewController::cellForRowAtIndexPath(TableView& table,
                                                                                const IndexPath& indexPath) {
    if (indexPath.row == 1) {
        // The comment box is set up again on every dequeue: delegate, expand state and text-view
        // border are all applied before configCell.
        auto box = CinemaRowLayout::reusedCell<ZSTCommentPublishTableViewCell>(table, ZSTCommentPublishTableViewCell::kIdentifier);
        box->delegate = std::static_pointer_cast<ZSTCommentPublishTableViewCellDelegate>(
            sharedAs<MovieDetailViewController>());
        box->isExpand = isPublishExpand;
        box->commentTextView->setBorderWidth(1);
        box->commentTextView->setBorderColor(Color::gray());
        box->commentTextView->setCornerRadius(5);
        box->commentTextView->setClipsToBounds(true);
        box->configCell();
        return box;
    }
    // Comment rows and the extra last row both get a comment cell, returned as dequeued.
    if (indexPath.row != 0)
        return CinemaRowLayout::reusedCell<ZSTCommentDetailTableViewCell>(table, ZSTCommentDetailTableViewCell::kIdentifier);
    auto cell = CinemaRowLayout::reusedCell<DetailTableViewCell>(table, DetailTableViewCell::kIdentifier);
    // Cells are reused, so image views left from an earlier configuration are taken off the strip
    // first, while other subviews stay. The subview list is copied first, so the loop does not
    // walk the array it changes.
    const std::vector<std::shared_ptr<View>> old = cell->scrollView->subviews();
    for (const auto& view : old)
        if (std::dynamic_pointer_cast<ImageView>(view)) view->removeFromSuperview();
    // With no record, or a carousel that is not an array, the strip is emptied and gets zero
    // content width.
    const Json pictures = detailInfo && detailInfo->carousel.is_array() ? detailInfo->carousel : Json::array();
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Example: three pictures sit at x 0, 320 and 640, and the content size below becomes 960
        // wide.
        auto picture = std::make_shared<ImageView>(
            Rect{320.0 * static_cast<double>(i), 0, 320, cell->scrollView->frame().size.height});
        // An entry that is not an object, or has no "url", loads an empty address.
        const std::optional<std::string> address = pictures[i].is_object() ? readText(pictures[i], "url") : std::nullopt;
        WebImageLoader::shared().setImageWithURL(picture, address.value_or(""));
        cell->scrollView->addSubview(picture);
    }
    // The strip pages through every picture.
    cell->scrollView->setContentSize(Size{320.0 * static_cast<double>(pictures.size()), cell->scrollView->frame().size.height});
    // With no pictures at all, the page control keeps whatever state the reused cell had.
    if (pictures.size() == 1) {
        cell->pageControl->setHidden(true);
    } else if (pictures.size() > 1) {
        cell->pageControl->setHidden(false);
        cell->pageControl->setNumberOfPages(static_cast<int>(pictures.size()));
    }
    cell->detailLabel->setText(detailInfo ? detailInfo->detailcontent.value_or("") : "");
    cell->isExpand = isHeaderExpand;
    cell->configCell();
    cell->delegate = std::static_pointer_cast<DetailTableViewCellDelegate>(sharedAs<MovieDetailViewController>());
    return cell;
}

void MovieDetailViewController::didSelectRowAtIndexPath(TableView&, const IndexPath&) {}

void MovieDetailViewController::expandDetailTableViewCell(float height) {
    // Each call flips the state, and the cell's height is stored whether the header opens or
    // closes; the full reload makes row 0 take the new height.
    isHeaderExpand = !isHeaderExpand;
    headerHeight = height;
    if (tableView()) tableView()->reloadData();
}

// ---- the comment box

void MovieDetailViewController::expandCommentPublishView(float height) {
    isPublishExpand = !isPublishExpand;
    publishHeight = height;
    if (tableView()) tableView()->reloadData();
}

bool MovieDetailViewController::publishComment(const std::string& text) {
    // A customer id of 0 counts as logged out: a toast is shown and the login screen opens.
    if (LoginSession::customerId() == 0) {
        showToast(kCommentNeedsLogin, 2.0f);
        if (auto app = AppDelegate::shared()) app->showLogin();
        return false;
    }
    // Length is counted in UTF-16 code units, not bytes.
    if (Utf16::length(text) < kShortestComment) {
        showToast(kCommentTooShort, 2.0f);
        return false;
    }
    // True only means the text passed both checks; this method sends nothing itself.
    return true;
}

void MovieDetailViewController::loadFavorateState() {
    // The button stays disabled until the callback answers. It is enabled again only when the film
    // is not yet liked, and both the normal and highlighted titles change so the pressed state
    // matches.
    if (favoritebtn) favoritebtn->setEnabled(false);
    auto self = sharedAs<MovieDetailViewController>();
    FavouriteRequest::loadAnyLiked("1", [self](bool liked) {
        // If the button is null by the time the answer arrives, the callback does nothing.
        if (!self->favoritebtn) return;
        const char* title = liked ? "已喜欢" : "喜欢";
        self->favoritebtn->setTitle(title, ControlState::Normal);
        self->favoritebtn->setTitle(title, ControlState::Highlighted);
        self->favoritebtn->setEnabled(!liked);
    });
}

// The bar (back, title, like, share) over the table.
PLATFORM_LAYOUT(MovieDetailViewController, "MovieDetailViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::white());
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::orange());
    auto back = std::make_shared<Button>(Rect{0, 0, 44, 44});
    back->setImage(Image::named("back_btn.png"));
    auto title = std::make_shared<Label>(Rect{60, 0, 150, 44});
    title->setTextColor(Color::white());
    title->setFont(Font::boldSystemFont(18));
    auto likeButton = std::make_shared<Button>(Rect{220, 0, 50, 44});
    likeButton->setTitle("喜欢", ControlState::Normal);
    auto shareButton = std::make_shared<Button>(Rect{270, 0, 50, 44});
    shareButton->setTitle("分享", ControlState::Normal);
    for (const auto& item : std::vector<std::shared_ptr<View>>{back, title, likeButton, shareButton}) bar->addSubview(item);
    // The table fills the screen below the 44-high bar, since 44 + 524 = 568.
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    root->addSubview(table);
    // The bar is added after the table so it is drawn on top.
    root->addSubview(bar);
    b.outlet("view", root);
    b.outlet("navBgView", bar);
    b.outlet("detailTitleLabel", title);
    b.outlet("favoritebtn", likeButton);
    b.outlet("tableView", table);
    b.action(back, "backAction:");
    b.action(likeButton, "like:");
    b.action(shareButton, "share:");
}

}  // namespace quorvi
