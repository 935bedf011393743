/*
 * Builds and sends the review of one used item. viewDidLoad stacks a fixed overall-rating row, one
 * star row per category in detailInfo's commentTypeList, the price row and the text-and-photo view
 * down the scroll view, then adds the send button. commentAction keeps generalComment in step with
 * the single selected judgement button. sendComment checks the text and price and then calls the
 * base's startSend. sendCommentConent, which overrides the base's hook, builds the AddComment
 * request from the rows, the login, detailInfo and the fields. Every answer first calls
 * sendFinished, so a later tap can send again.
 */
#include "reviews/CreatCommentViewController.h"

#include <chrono>

#include "model/CommentCategory.h"
#include "model/LoginInfo.h"
#include "model/MyPreferInfo.h"
#include "model/ResponseState.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Utf16.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "service/LoginSession.h"
#include "shell/CreateCommentViewControllerDelegate.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;

namespace quorvi {

namespace {

// This grey is used for the separators and for the borders of the price field and the text view.
const Color kSeparatorGrey = Color::rgba(0.725, 0.725, 0.725, 1);

std::shared_ptr<View> separator(double y) {
    auto line = std::make_shared<View>(Rect{10, y, 300, 1});
    line->setBackgroundColor(kSeparatorGrey);
    return line;
}

// Returns null when the layout resource yields no row. scoreField is what sendCommentConent later
// pairs with the row's score.
std::shared_ptr<GeneralRatingView> ratingRow(const std::string& caption, const std::string& scoreField) {
    auto row = LayoutResource::loadFirst<GeneralRatingView>("GeneralRatingView");
    if (!row) return nullptr;
    row->scoreNameLabel->setText(caption);
    row->scoreField = scoreField;
    row->ratingView->reduceDis(4);
    return row;
}

}  // namespace

void CreatCommentViewController::bindings(LayoutBindings& b) {
    CommentPhotoViewController::bindings(b);
    b.outlet("navBgView", &CreatCommentViewController::navBgView)
        .outlet("bestbtn", &CreatCommentViewController::bestbtn)
        .outlet("moderatebtn", &CreatCommentViewController::moderatebtn)
        .outlet("poorbtn", &CreatCommentViewController::poorbtn)
        .outlet("averagepriceView", &CreatCommentViewController::averagepriceView)
        .outlet("averagepriceField", &CreatCommentViewController::averagepriceField)
        .outlet("commentView", &CreatCommentViewController::commentView)
        .outlet("commentTextView", &CreatCommentViewController::commentTextView)
        .outlet("mScrollView", &CreatCommentViewController::mScrollView)
        .outlet("serviceView", &CreatCommentViewController::serviceView)
        .outlet("environmentView", &CreatCommentViewController::environmentView)
        .outlet("testeView", &CreatCommentViewController::testeView)
        .action("commentAction:", &CreatCommentViewController::commentAction);
}

void CreatCommentViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), mScrollView.get(), true);
    CommentPhotoViewController::viewDidLoad();
    commentTextView->placeholder = "请给本次团购做出评价";
    // The screen starts with the best judgement selected, which matches generalComment's initial
    // 1.
    commentAction(*bestbtn);

    // The overall row is placed so it ends at y 30, with its separator at 33. It is never added to
    // ratingViewArray, so only category rows become score1 to score4.
    double y = 30;
    totalRating = ratingRow("总体评价", "总体评价");
    const Rect total = totalRating->frame();
    totalRating->setFrame(Rect{0, y - total.height(), total.width(), total.height()});
    mScrollView->addSubview(totalRating);
    mScrollView->addSubview(separator(33));

    // ratingViewArray must list exactly the category rows on screen, because sendCommentConent
    // reads the scores from it.
    ratingViewArray.clear();
    if (detailInfo && detailInfo->commentTypeList) {
        for (const auto& kind : *detailInfo->commentTypeList) {
            if (!kind) continue;
            // The answers carry no caption for a category; the field name stands in.
            auto row = ratingRow(kind->scoreName.value_or(kind->scoreField.value_or("")), kind->scoreField.value_or(""));
            const Rect frame = row->frame();
            row->setFrame(Rect{0, y, frame.width(), frame.height()});
            mScrollView->addSubview(row);
            ratingViewArray.push_back(row);
            // Each row goes at the running y, with a separator 4 below its bottom. Two rows of
            // height 40 land at 30 and 70, with separators at 74 and 114, leaving y at 110.
            y += frame.height();
            mScrollView->addSubview(separator(y + 4));
        }
    }

    // After a gap of 10 comes the price row, then the comment view below it. In the example above,
    // the price row sits at 120 and, at height 44, the comment view at 164.
    y += 10;
    const Rect price = averagepriceView->frame();
    averagepriceView->setFrame(Rect{price.origin.x, y, price.width(), price.height()});
    y += price.height();
    const Rect text = commentView->frame();
    commentView->setFrame(Rect{text.origin.x, y, text.width(), text.height()});

    averagepriceField->setBorderStyle(TextBorderStyle::Line);
    averagepriceField->setBorderWidth(1);
    averagepriceField->setBorderColor(kSeparatorGrey);
    commentTextView->setBorderWidth(1);
    commentTextView->setBorderColor(kSeparatorGrey);

    // The button sits 180 points below the bottom of imageBtnOne, one of the base's photo slots.
    auto submit = std::make_shared<Button>(Rect{20, imageBtnOne->frame().maxY() + 180, 280, 40});
    submit->setBackgroundImage(Image::named("btn_pink.png")->stretchableImage(25, 12), ControlState::Normal);
    submit->setBackgroundImage(Image::named("btn_pink_h.png")->stretchableImage(25, 12), ControlState::Highlighted);
    submit->setTitle(std::string("点评"));
    submit->setTitleColor(Color::white());
    // The target holds the screen weakly, so the button does not keep the screen alive, and a tap
    // after the screen is gone does nothing.
    std::weak_ptr<CreatCommentViewController> weakSelf = sharedAs<CreatCommentViewController>();
    submit->addTarget(
        weakSelf,
        [weakSelf](Control& sender) {
            if (auto self = weakSelf.lock()) self->sendComment(static_cast<Button&>(sender));
        },
        ControlEvents::TouchUpInside);
    mScrollView->addSubview(submit);
}

void CreatCommentViewController::viewWillAppear(bool animated) {
    CommentPhotoViewController::viewWillAppear(animated);
    // Every time the screen appears, the keyboard comes up on the text view.
    commentTextView->becomeFirstResponder();
}

void CreatCommentViewController::commentAction(Button& sender) {
    // Only the tapped button stays selected, and it sets generalComment to 1, 2 or 3. A sender
    // that is none of the three changes nothing.
    const std::pair<Button*, int> choices[] = {{bestbtn.get(), 1}, {moderatebtn.get(), 2}, {poorbtn.get(), 3}};
    for (const auto& [button, judgement] : choices) {
        if (button != &sender) continue;
        for (const auto& [other, unused] : choices) other->setSelected(other == button);
        generalComment = judgement;
    }
}

void CreatCommentViewController::sendComment(Button&) {
    // A second tap while the photos or the review are on their way would send the review twice.
    if (isSending()) return;
    const std::string text = commentTextView->text();
    if (text.empty()) return showAlertWithTitle("提示", "请输入点评内容!");
    // Length counts UTF-16 units, so ten Chinese characters pass, and a character outside the
    // basic plane counts as two.
    if (Utf16::length(text) < static_cast<size_t>(kMinTextLength))
        return showAlertWithTitle("提示", "点评内容不能少于10个字！");
    if (averagepriceField->text().empty()) return showAlertWithTitle("提示", "请输入人均消费！");
    // Both keyboards are put away before the base's startSend takes over.
    commentTextView->resignFirstResponder();
    averagepriceField->resignFirstResponder();
    startSend();
}

std::array<int, 4> CreatCommentViewController::scoresForRows(const std::vector<std::pair<std::string, int>>& rows) {
    std::array<int, 4> scores{0, 0, 0, 0};
    std::array<bool, 4> filled{false, false, false, false};
    std::vector<int> unnamed;
    for (const auto& [field, score] : rows) {
        bool named = false;
        for (size_t k = 0; k < 4; ++k) {
            // A field claims a key only while that key is still empty, so a later row with the
            // same field counts as unnamed.
            if (field == "score" + std::to_string(k + 1) && !filled[k]) {
                scores[k] = score;
                filled[k] = named = true;
                break;
            }
        }
        if (!named) unnamed.push_back(score);
    }
    // Leftover scores fill the still-empty keys in row order. For rows (score2,4), (taste,5),
    // (score2,3), the second score2 joins taste as a leftover, so 5 and 3 fill score1 and score3,
    // giving 5, 4, 3, 0.
    size_t next = 0;
    for (size_t k = 0; k < 4 && next < unnamed.size(); ++k) {
        if (filled[k]) continue;
        scores[k] = unnamed[next++];
        filled[k] = true;
    }
    return scores;
}

std::string CreatCommentViewController::periodText(const std::optional<Date>& usedTime) {
    // With no use date, kDefaultPeriod is sent unchanged.
    if (!usedTime) return kDefaultPeriod;
    const long long ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(usedTime->time_since_epoch()).count();
    // The milliseconds go in whole with a fixed +0800 suffix, whatever the date's zone: 1000 ms
    // gives "/Date(1000+0800)/".
    return "/Date(" + std::to_string(ms) + "+0800)/";
}

void CreatCommentViewController::sendCommentConent() {
    auto login = LoginSession::loginInfo();
    std::vector<std::pair<std::string, int>> rows;
    // Each category row's scoreField is paired with its current star score.
    for (const auto& row : ratingViewArray) rows.emplace_back(row->scoreField, row->score);
    const std::array<int, 4> scores = scoresForRows(rows);
    const MyPreferInfo* item = detailInfo.get();
    auto nonEmpty = [](const std::optional<std::string>& text) { return text.value_or(""); };

    Json parameters = Json::object();
    // Without a login or detailInfo, every id is sent as 0 and every name as empty. customerlevel
    // alone goes as a number rather than a string.
    parameters["customerid"] = std::to_string(login ? login->customerId : 0);
    parameters["customerlevel"] = login ? login->customerLevel : 0;
    parameters["transid"] = std::to_string(item ? item->transId : 0);
    parameters["nickname"] = login ? login->nickName.value_or("") : "";
    parameters["partnerid"] = std::to_string(item ? item->latestPartnerId : 0);
    parameters["partnername"] = item ? nonEmpty(item->latestPartnerName) : "";
    parameters["productid"] = std::to_string(item ? item->productId : 0);
    parameters["productname"] = item ? nonEmpty(item->productName) : "";
    parameters["source"] = "3";
    // The overall score is the 1 to 3 judgement from the buttons, not a star row.
    parameters["overalscore"] = std::to_string(generalComment);
    for (size_t k = 0; k < 4; ++k) parameters["score" + std::to_string(k + 1)] = std::to_string(scores[k]);
    parameters["avgprice"] = averagepriceField->text();
    parameters["period"] = periodText(usedTime);
    parameters["content"] = commentTextView->text();
    // The photo list comes from the base screen.
    parameters["commentphotolist"] = commentPhotoList();

    auto self = sharedAs<CreatCommentViewController>();
    ScreenRequest::send(
        *this, kAction, parameters,
        ScreenRequest::Style{.overlayText = std::nullopt,
                             .rule = AnswerRule::ResponseState,
                             .refusal = ScreenRequest::RefusalNotice::None,
                             .failure = ScreenRequest::FailureNotice::None},
        [self](const Json&) {
            // sendFinished runs first in every outcome, which clears isSending so the user can tap
            // again.
            self->sendFinished();
            self->showToast("点评成功！", 2.0f);
            // The opener is told only while it still exists, and then the screen pops back.
            if (auto opener = self->mDelegate.lock()) opener->commentSent();
            if (auto container = self->navigationController()) container->popViewControllerAnimated(true);
        },
        [self](const Json& answer) {
            self->sendFinished();
            // A refusal shows the server's message, or an empty one when the answer carries none.
            self->showAlertWithTitle("提示", ResponseState::responseStateWithDic(answer)->responseMessage.value_or(""));
        },
        [self] {
            self->sendFinished();
            self->showNetworkNotAvailable();
        });
}

// The bar over a scroll view: the rating rows (added by the screen), the price row, then the
// judgement, the text and the photo slots; the screen adds the send button below them.
PLATFORM_LAYOUT(CreatCommentViewController, "CreatCommentViewController", b) {
    auto root = ScreenLayout::withBar(b, "评价", "backAction:");
    // The scroll view fills the area below the 44-point bar, with 700 points of content for the
    // rows and for the send button added later.
    auto scroll = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    scroll->setContentSize(Size{320, 700});
    root->insertSubview(scroll, 0);
    b.outlet("mScrollView", scroll);

    // This frame is provisional; viewDidLoad moves the row below the rating rows.
    auto priceRow = std::make_shared<View>(Rect{0, 40, 320, 44});
    auto priceCaption = std::make_shared<Label>(Rect{10, 7, 80, 30});
    priceCaption->setFont(Font::systemFont(14));
    priceCaption->setText("人均消费");
    auto price = std::make_shared<TextField>(Rect{95, 7, 150, 30});
    price->setPlaceholder(std::string("人均消费"));
    price->setKeyboardType(KeyboardType::DecimalPad);
    auto yuan = std::make_shared<Label>(Rect{250, 7, 30, 30});
    yuan->setText("元");
    priceRow->addSubview(priceCaption);
    priceRow->addSubview(price);
    priceRow->addSubview(yuan);
    scroll->addSubview(priceRow);
    b.outlet("averagepriceView", priceRow);
    b.outlet("averagepriceField", price);

    // viewDidLoad moves this view as well. Inside it, the judgement buttons, the text view and the
    // photo slots keep their own offsets, with the slots starting at 150.
    auto comment = std::make_shared<View>(Rect{0, 84, 320, 210});
    const std::pair<const char*, const char*> judgements[] = {{"bestbtn", "好评"}, {"moderatebtn", "中评"},
                                                               {"poorbtn", "差评"}};
    for (int i = 0; i < 3; ++i) {
        auto button = std::make_shared<Button>(Rect{10.0 + 100 * i, 0, 90, 30});
        button->setTitle(std::string(judgements[i].second));
        button->setTitleColor(Color::rgb255(80, 80, 80));
        // The selected title turns orange, which is how commentAction's choice shows on screen.
        button->setTitleColor(Color::rgb255(253, 98, 42), ControlState::Selected);
        comment->addSubview(button);
        b.outlet(judgements[i].first, button);
        b.action(button, "commentAction:");
    }
    auto text = std::make_shared<TKPlaceHolderTextView>(Rect{10, 40, 300, 100});
    comment->addSubview(text);
    b.outlet("commentTextView", text);
    CommentPhotoViewController::addPhotoSlots(b, *comment, 150);
    scroll->addSubview(comment);
    b.outlet("commentView", comment);

    // Kept for the outlets the screen leaves as they are.
    const char* kept[] = {"serviceView", "environmentView", "testeView"};
    // Hidden zero-size views give these outlets something to bind to.
    for (const char* name : kept) {
        auto placeholder = std::make_shared<View>(Rect{0, 0, 0, 0});
        placeholder->setHidden(true);
        scroll->addSubview(placeholder);
        b.outlet(name, placeholder);
    }
}

}  // namespace quorvi
