/*
 * Runs the stylist step of the self-service booking screen. loadDateHairMenWith pages stylists
 * into tableTwoArray, which feeds the collection strip. A tile tap, or the step that follows a
 * load, goes through selectHairManAt. That method moves the single mark, scrolls the strip to the
 * chosen tile and fills the panel with the stylist's name, counters and work photos. The photo
 * pager keeps photoIndex and totalPhoto in step with its arrows. The works and comments tabs slide
 * the panel and the comment bar, and the bar also rides with the keyboard. Likes and comments need
 * a login. A finished comment reloads page 1.
 */
#include "salon/NewSelfserviceViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "model/LoginInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/View.h"
#include "service/LoginSession.h"
#include "shell/LoginPrompt.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

namespace {

// The counters are laid out right to left, starting from this right edge.
constexpr double kCounterRight = 225;

}  // namespace

// ---- The stylist step: the strip, the panel, works, likes and comments

void NewSelfserviceViewController::scrollViewDidEndDecelerating(ScrollView& scroll) {
    // Other scroll views sending this callback, such as the strip or the tables, are ignored.
    if (&scroll != hairManPhotoScrollView.get()) return;
    // The paging offset divided by the photo width gives the photo shown; an offset of two photo
    // widths gives index 2.
    photoIndex = static_cast<int>(scroll.contentOffset().x / kPhotoWidth);
    updatePhotoArrows();
}

void NewSelfserviceViewController::loadDateHairMenWith(int32_t page) {
    // Dropping the tile mark lets selectHairManAt run again for the same record once the answer
    // arrives, since it returns early for a record already marked.
    hairManTileSelected = false;
    hairManSelectBtn->setSelected(false);
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["customertype"] = "2";
    parameters["pagesize"] = "50";
    parameters["pageindex"] = std::to_string(page);
    // A position or price filter that was never chosen is sent as 0.
    parameters["positionid"] = selectedPositionid.value_or("0");
    parameters["priceid"] = selectedPriceid.value_or("0");
    auto self = sharedAs<NewSelfserviceViewController>();
    ScreenRequest::send(
        *this, kHairMenAction, parameters,
        ScreenRequest::Style{.overlayText = "加载中...",
                             .rule = AnswerRule::AcceptedAnswer,
                             .refusal = ScreenRequest::RefusalNotice::None,
                             .failure = ScreenRequest::FailureNotice::NetworkNotAvailable},
        [self, page](const Json& answer) {
            auto records = ReserveHairManListInfo::hairManArray(answer);
            // An answer without a usable array counts as an empty page.
            auto list = records.value_or(std::vector<std::shared_ptr<ReserveHairManListInfo>>{});
            // The stylists' own page decides, not the service list's.
            if (page == 1) self->tableTwoArray.clear();
            self->tableTwoArray.insert(self->tableTwoArray.end(), list.begin(), list.end());
            if (self->tableTwoArray.empty())
                self->showNoHairManViewWithTitle("暂无美发师");
            else
                self->hideNoHairManView();
            self->doneLoadingData(kHairManStep);
            self->hairManView->setHidden(false);
            // The toast appears when the answer held no array or the whole list is empty.
            // Otherwise a stylist is marked again.
            if (records && !self->tableTwoArray.empty()) {
                const int remembered =
                    self->selectedReserverHairManListInfo ? self->selectedReserverHairManListInfo->cell_row : 0;
                // The previous choice's cell_row is reused while it is in range; row 7 with only 5
                // stylists loaded falls back to 0.
                const int index =
                    remembered >= 0 && remembered < static_cast<int>(self->tableTwoArray.size()) ? remembered : 0;
                // Selection is deferred to a later turn of the main run loop, after this answer
                // handler, including doneLoadingData, has finished.
                RunLoop::main().post([self, index] { self->selectHairManAt(index); });
            } else {
                self->showToast("暂无发型师,请重新选择服务类型");
            }
        },
        [self](const Json&) { self->showToast(kNetworkToast); },
        [self] { self->doneLoadingData(kHairManStep); });
}

int NewSelfserviceViewController::numberOfItemsInSection(CollectionView&, int) {
    return static_cast<int>(tableTwoArray.size());
}

std::shared_ptr<CollectionViewCell> NewSelfserviceViewController::cellForItemAtIndexPath(CollectionView& strip,
                                                                                        const IndexPath& indexPath) {
    auto tile = std::dynamic_pointer_cast<HairManCollectionViewCell>(
        strip.dequeueReusableCellWithReuseIdentifier(HairManCollectionViewCell::kIdentifier, indexPath));
    if (!tile) tile = LayoutResource::loadLast<HairManCollectionViewCell>(HairManCollectionViewCell::kIdentifier);
    // This controller is the tile's delegate, so a tap on the tile comes back as
    // HairManCollectionCellImageBtnAction.
    tile->delegate = sharedAs<HairManCollectionViewCellDelegate>();
    // A negative item is clamped to 0. An item past the array leaves the tile without info.
    const auto item = static_cast<size_t>(std::max(indexPath.item(), 0));
    tile->info = item < tableTwoArray.size() ? tableTwoArray[item] : nullptr;
    // cell_row stores the tile's position; tile taps and the reselection after a load use it to
    // find the stylist again.
    if (tile->info) tile->info->cell_row = indexPath.item();
    tile->configWithInfo();
    return tile;
}

std::optional<Size> NewSelfserviceViewController::sizeForItemAtIndexPath(CollectionView&, CollectionViewFlowLayout&,
                                                                        const IndexPath&) {
    return Size{kHairManTileWidth, kHairManTileHeight};
}

std::optional<EdgeInsets> NewSelfserviceViewController::insetForSectionAtIndex(CollectionView&,
                                                                              CollectionViewFlowLayout&, int) {
    return EdgeInsets{5, 0, 5, 0};
}

std::shared_ptr<HairManCollectionViewCell> NewSelfserviceViewController::tileOf(int index) {
    return std::dynamic_pointer_cast<HairManCollectionViewCell>(
        collectionView->cellForItemAtIndexPath(IndexPath::forItem(index, 0)));
}

void NewSelfserviceViewController::HairManCollectionCellImageBtnAction(HairManCollectionViewCell& cell) {
    if (!cell.info) return;
    // cell_row is read here, which cellForItemAtIndexPath set when the tile was shown.
    selectHairManAt(cell.info->cell_row);
}

void NewSelfserviceViewController::selectHairManAt(int index) {
    if (index < 0 || index >= static_cast<int>(tableTwoArray.size())) return;
    const auto record = tableTwoArray[index];
    // A tap on the tile already marked changes nothing.
    if (hairManTileSelected && selectedReserverHairManListInfo == record) return;
    // Clearing the previous record first keeps isSelected = 1 on at most one stylist.
    if (selectedReserverHairManListInfo) selectedReserverHairManListInfo->isSelected = 0;
    selectedReserverHairManListInfo = record;
    hairManTileSelected = true;
    hairManSelectBtn->setSelected(false);
    record->isSelected = 1;
    record->cell_row = index;
    // The reload redraws every tile so the old mark disappears and the new one shows.
    collectionView->reloadData();
    // The chosen tile is brought into view.
    const double widest = std::max(0.0, collectionView->contentSize().width - collectionView->frame().width());
    collectionView->setContentOffset(Point{std::min(widest, kHairManTileWidth * index), 0});
    configHairManViewWith(record);
}

void NewSelfserviceViewController::configHairManViewWith(const std::shared_ptr<ReserveHairManListInfo>& record) {
    // A null record empties the texts, counters and photos.
    hairManNameLabel->setText(record ? record->hairManName.value_or("") : "");
    hairManNicknameLabel->setText(record ? record->positionName.value_or("") : "");
    hairManDesLabel->setText(record ? record->detail.value_or("") : "");
    hairManCommentTableView->reloadData();
    hairManNumCountConfig(record);
    productScrollViewConfig(record);
}

void NewSelfserviceViewController::hairManNumCountConfig(const std::shared_ptr<ReserveHairManListInfo>& record) {
    const Font font = Font::systemFont(12);
    auto place = [&](const std::shared_ptr<Label>& label, const std::shared_ptr<Button>& icon, double right,
                     const std::string& text) {
        // Each label is as wide as its text in the 12-point system font, rounded up. Its 20-point
        // icon sits 2 points to the left, and the icon's left edge is returned. Text 30 wide at
        // 225 gives label 195, icon 173, and 168 as the next group's right edge.
        const double width = std::ceil(TextMeasure::lineWidth(text, font));
        label->setText(text);
        label->setFrame(Rect{right - width, 106, width, 21});
        icon->setFrame(Rect{right - width - 22, 107, 20, 20});
        return right - width - 22;
    };
    const std::string comments = record ? record->commentNum.value_or("0") : "0";
    const std::string bookings = record ? record->reserverdNum.value_or("0") : "0";
    const std::string likes = record ? record->likedNum.value_or("0") : "0";
    double x = place(hairManNumLabelThree, hairManNumBtnThree, kCounterRight, comments);
    x = place(hairManNumLabelTwl, hairManNumBtnTwo, x - 5, bookings);
    place(hairManNumLabelOne, hairManNumBtnOne, x - 5, likes);
    // Only the likes icon takes taps and shows the favoured state; the bookings and comments icons
    // are for display only.
    hairManNumBtnOne->setSelected(record && record->isFavoured != 0);
    hairManNumBtnOne->setUserInteractionEnabled(true);
    hairManNumBtnTwo->setUserInteractionEnabled(false);
    hairManNumBtnThree->setUserInteractionEnabled(false);
}

void NewSelfserviceViewController::productScrollViewConfig(const std::shared_ptr<ReserveHairManListInfo>& record) {
    // A new stylist always starts at the first photo, with the left arrow hidden.
    photoIndex = 0;
    hairManLeftBtn->setHidden(true);
    const auto shown = hairManPhotoScrollView->subviews();
    for (const auto& view : shown) view->removeFromSuperview();
    const std::vector<std::string> photos =
        record ? ReserveHairManListInfo::hairStyleProductsWithArray(record->hairStyleroductArray)
               : std::vector<std::string>{};
    hairManPhotoScrollView->setContentSize(Size{static_cast<double>(photos.size()) * kPhotoWidth + 1, 146});
    hairManPhotoScrollView->setPagingEnabled(true);
    hairManPhotoScrollView->setContentOffset(Point{0, 0});
    totalPhoto = static_cast<int>(photos.size());
    // The right arrow needs at least two photos.
    hairManRightBtn->setHidden(totalPhoto < 2);
    for (size_t i = 0; i < photos.size(); ++i) {
        // Each photo sits at i times the photo width and shows a placeholder until its download
        // arrives.
        auto photo = std::make_shared<ImageView>(Rect{static_cast<double>(i) * kPhotoWidth, 0, kPhotoWidth, 146});
        photo->setImage(Image::named("partner_detail_pic"));
        WebImageLoader::shared().setImageWithURL(photo, photos[i]);
        hairManPhotoScrollView->addSubview(photo);
    }
}

void NewSelfserviceViewController::updatePhotoArrows() {
    // With 3 photos, index 0 hides the left arrow and index 2 hides the right one. No photos hide
    // both.
    hairManLeftBtn->setHidden(photoIndex == 0);
    hairManRightBtn->setHidden(photoIndex + 1 >= totalPhoto);
}

void NewSelfserviceViewController::hairManLeftBtnAction(Button&) {
    // The arrow actions stay inside 0 to totalPhoto − 1 even if a hidden arrow is tapped.
    if (photoIndex <= 0) return;
    --photoIndex;
    hairManPhotoScrollView->setContentOffset(Point{photoIndex * kPhotoWidth, 0});
    updatePhotoArrows();
}

void NewSelfserviceViewController::hairManRightBtnAction(Button&) {
    if (photoIndex + 1 >= totalPhoto) return;
    ++photoIndex;
    hairManPhotoScrollView->setContentOffset(Point{photoIndex * kPhotoWidth, 0});
    updatePhotoArrows();
}

void NewSelfserviceViewController::hairManProductBtnAction(Button& sender) {
    // A tap on the tab already chosen does nothing, so neither the panel nor the bar moves again.
    if (sender.isSelected()) return;
    hairManProductBtn->setSelected(true);
    hairManCommentBtn->setSelected(false);
    hairManProductLine->setBackgroundColor(Color::rgba(196.0 / 255, 0, 125.0 / 255, 0.8));
    hairManCommentLine->setBackgroundColor(Color::gray());
    auto panel = hairManPhotoCommentView;
    View::animate(0.3, [panel] {
        Rect frame = panel->frame();
        // x 0 shows the works half of the panel. The comments tab slides it 227 points left.
        frame.origin.x = 0;
        panel->setFrame(frame);
    });
    // The comment bar slides away on the works tab and slides in on the comments tab.
    showAndHiddenViewWith(false);
}

void NewSelfserviceViewController::hairManCommentBtnAction(Button& sender) {
    if (sender.isSelected()) return;
    hairManCommentBtn->setSelected(true);
    hairManProductBtn->setSelected(false);
    hairManCommentLine->setBackgroundColor(Color::rgba(196.0 / 255, 0, 125.0 / 255, 0.8));
    hairManProductLine->setBackgroundColor(Color::gray());
    auto panel = hairManPhotoCommentView;
    View::animate(0.3, [panel] {
        Rect frame = panel->frame();
        frame.origin.x = -227;
        panel->setFrame(frame);
    });
    showAndHiddenViewWith(true);
}

void NewSelfserviceViewController::showNoHairManViewWithTitle(const std::string& title) {
    noHairMan_Label->setText(title);
    noHairManView->setHidden(false);
}

void NewSelfserviceViewController::hideNoHairManView() {
    noHairManView->setHidden(true);
}

// ---- Likes and comments

void NewSelfserviceViewController::hairManNumBtnOneAction(Button&) {
    // Without a login no like is sent.
    if (!LoginPrompt::loggedInOrPresent()) return;
    addLikeHairManRequest();
}

void NewSelfserviceViewController::addLikeHairManRequest() {
    auto record = selectedReserverHairManListInfo;
    if (!record) return;
    auto self = sharedAs<NewSelfserviceViewController>();
    HairManLikeRequest::sendLike(*this,
                                 HairManLikeRequest::likeParameters(*record),
                                 [self, record] {
                                     // The count is adjusted here rather than reloaded: 12 becomes
                                     // 13 on a like and 11 on an unlike.
                                     record->isFavoured = HairManLikeRequest::flipped(record->isFavoured);
                                     const int count = std::atoi(record->likedNum.value_or("0").c_str());
                                     if (record->isFavoured == 1) {
                                         record->likedNum = std::to_string(count + 1);
                                         self->showToast("添加喜欢成功");
                                     } else {
                                         record->likedNum = std::to_string(count - 1);
                                         self->showToast("取消喜欢成功");
                                     }
                                     // The counters are redrawn only if the liked stylist is still
                                     // the chosen one.
                                     if (record == self->selectedReserverHairManListInfo)
                                         self->hairManNumCountConfig(record);
                                 });
}

double NewSelfserviceViewController::commentBarY(bool shown) {
    const double height = view()->frame().height();
    // With a view 568 high and a 50-point bar, the bar sits at 518 when shown and at 618 when
    // hidden, wholly below the edge.
    return shown ? height - kCommentBarHeight : height + kCommentBarHeight;
}

void NewSelfserviceViewController::placeCommentBarOutOfSight() {
    Rect bar = commentView->frame();
    bar.origin.y = commentBarY(false);
    commentView->setFrame(bar);
    // The bar is hidden as well, so showAndHiddenViewWith(true) must unhide it before sliding it
    // in.
    commentView->setHidden(true);
}

void NewSelfserviceViewController::showAndHiddenViewWith(bool show) {
    // Visible while it slides either way; hidden once out of sight, unless shown again meanwhile.
    if (show) commentView->setHidden(false);
    auto bar = commentView;
    const double y = commentBarY(show);
    View::animate(
        kCommentBarSlide,
        [bar, y] {
            Rect frame = bar->frame();
            frame.origin.y = y;
            bar->setFrame(frame);
        },
        [bar, y, show](bool) {
            // The position check keeps a bar visible if it was shown again while sliding out.
            if (!show && bar->frame().origin.y == y) bar->setHidden(true);
        });
}

void NewSelfserviceViewController::keyboardWillShow(const Json& userInfo) {
    // Only a bar in use follows the keyboard.
    if (commentView->isHidden()) return;
    // This places the bar just above the keyboard: 568 − 216 − 50 = 302.
    const double y =
        view()->frame().height() - Keyboard::frameEnd(userInfo).height() - commentView->frame().height();
    moveCommentBarWithKeyboard(y, true, userInfo);
}

void NewSelfserviceViewController::keyboardWillHide(const Json& userInfo) {
    // A bar out of sight stays there; one in use goes back to the bottom edge.
    std::optional<double> y;
    if (!commentView->isHidden()) y = view()->frame().height() - commentView->frame().height();
    moveCommentBarWithKeyboard(y, false, userInfo);
}

void NewSelfserviceViewController::moveCommentBarWithKeyboard(std::optional<double> barY, bool masked,
                                                              const Json& userInfo) {
    // The keyboard's own duration and curve, from wherever the bar is now, so the two move as one.
    const unsigned options = AnimationOptionBeginFromCurrentState |
                             (static_cast<unsigned>(Keyboard::animationCurveOf(userInfo)) << 16);
    auto bar = commentView;
    auto mask = commentMaskView;
    View::animate(Keyboard::animationDurationOf(userInfo), 0, options, [bar, mask, barY, masked] {
        if (barY) {
            Rect frame = bar->frame();
            frame.origin.y = *barY;
            bar->setFrame(frame);
        }
        // The mask is up only while the keyboard is, so a tap outside the field reaches
        // commentMaskTapAction.
        mask->setHidden(!masked);
    });
}

void NewSelfserviceViewController::commentMaskTapAction(GestureRecognizer&) {
    // The tap closes the keyboard, and keyboardWillHide moves the bar back down.
    commentTextFile->resignFirstResponder();
    commentMaskView->setHidden(true);
}

void NewSelfserviceViewController::commentPublicBtnAction(Button&) {
    if (!LoginPrompt::loggedInOrPresent()) return;
    // The keyboard closes before the length checks, so a refused comment also dismisses it.
    commentTextFile->resignFirstResponder();
    // Length counts UTF-16 units. Anything from kMinComment to kMaxComment, both inclusive, is
    // sent.
    const size_t length = Utf16::length(commentTextFile->text());
    if (length < static_cast<size_t>(kMinComment)) {
        showToast("评论内容有点少,至少5个字哟");
        return;
    }
    if (length > static_cast<size_t>(kMaxComment)) {
        showToast("评论内容有点多啦,不能超过200字哟");
        return;
    }
    sendHairmanComment();
}

void NewSelfserviceViewController::sendHairmanComment() {
    auto record = selectedReserverHairManListInfo;
    if (!record) return;
    auto login = LoginSession::loginInfo();
    // The nickname is empty when there is no login info.
    const Json parameters =
        HairManLikeRequest::commentParameters(std::to_string(record->productId), record->photoid.value_or(""),
                                              commentTextFile->text(), login ? login->nickName.value_or("") : "");
    auto self = sharedAs<NewSelfserviceViewController>();
    auto hideMask = [self] {
        self->commentTextFile->resignFirstResponder();
        self->commentMaskView->setHidden(true);
    };
    ScreenRequest::send(
        *this, kLikeAction, parameters,
        ScreenRequest::Style{.overlayText = "加载中...",
                             .rule = AnswerRule::AcceptedAnswer,
                             .refusal = ScreenRequest::RefusalNotice::Toast,
                             .failure = ScreenRequest::FailureNotice::ErrorAlert},
        [self, hideMask](const Json&) {
            self->commentTextFile->setText("");
            self->showToast("评论成功");
            // After success the field is cleared and page 1 reloads. Because the load resets the
            // tile mark, the remembered stylist is marked again with fresh counters.
            self->loadDateHairMenWith(1);
            hideMask();
        },
        [hideMask](const Json&) { hideMask(); });
}

}  // namespace quorvi
