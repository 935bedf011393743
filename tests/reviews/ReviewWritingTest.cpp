/*
 * Tests writing reviews on the merchant entry (PreCommentViewController) and on the used-item
 * review (CreatCommentViewController). It covers validation alerts, how scores and the period are
 * sent, the three photo slots, the album and camera pickers, and photo uploads. Uploads (kUpload)
 * go out one at a time, in slot order, before the single AddComment that lists their ids and URLs.
 * The fixture logs in, shows the screens, drives the pickers and reads the harness's requests.
 * TearDown restores the virtual epoch saved when the fixture was built, because tests move the
 * clock. UsedItemReviewTest adds a MyPreferInfo builder and an Opener that counts commentSent
 * calls.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "model/CommentCategory.h"
#include "model/MyPreferInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/AssetsPickerController.h"
#include "platform/kits/ImagePickerController.h"
#include "platform/testing/ScreenText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "reviews/CommentPhotoBookViewController.h"
#include "reviews/CreatCommentViewController.h"
#include "reviews/PreCommentViewController.h"
#include "reviews/ReviewTest.h"
#include "service/Base64.h"
#include "service/LocalCalendar.h"
#include "service/WallClock.h"
#include "shell/BaseViewController.h"
#include "shell/CreateCommentViewControllerDelegate.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;
using namespace quorvi;

namespace {

class ReviewWritingTest : public ReviewTest {
  protected:
    // The upload action comes from CommentPhotoViewController; the merchant entry is also passed
    // as one (see slotLines).
    static constexpr const char* kUpload = CommentPhotoViewController::kUploadAction;
    static constexpr const char* kAdd = "AddComment";

    void SetUp() override {
        ReviewTest::SetUp();
        logIn();
    }
    void TearDown() override {
        // Restores the epoch, because some tests set the clock to fixed dates.
        WallClock::setVirtualEpoch(savedEpoch_);
        ReviewTest::TearDown();
    }

    std::shared_ptr<PreCommentViewController> openMerchantEntry() {
        auto entry = std::make_shared<PreCommentViewController>();
        entry->partnerId = 1001;
        entry->partnerName = "蜀香源火锅";
        show(entry);
        return entry;
    }

    // The user picks photos of these sizes in the album through the slot given.
    void pickFromAlbum(const std::string& slot, std::vector<Size> sizes) {
        driver->tap(By::outlet(slot));
        driver->tapAlertButton("从相册选择");
        // Each 0.35 s lets a sheet or picker finish appearing or going away before the next step.
        advance(0.35);
        auto albums = AssetsPickerController::openPickers();
        ASSERT_EQ(albums.size(), 1u);
        std::vector<std::shared_ptr<Image>> pictures;
        for (Size size : sizes) pictures.push_back(Image::filled(size, Color::rgb255(200, 80, 40)));
        // finishPicking returns false when the picker refuses the pick, for example more pictures
        // than the free slots allow.
        ASSERT_TRUE(albums.front()->finishPicking(pictures));
        advance(0.35);
    }
    void takePhoto(const std::string& slot, Size size) {
        driver->tap(By::outlet(slot));
        driver->tapAlertButton("拍照");
        advance(0.35);
        auto cameras = ImagePickerController::openPickers();
        ASSERT_EQ(cameras.size(), 1u);
        EXPECT_EQ(cameras.front()->sourceType(), ImagePickerSourceType::Camera);
        auto taken = Image::filled(size, Color::rgb255(30, 90, 160));
        // The picker's media is passed as a type string, the taken picture and a small black
        // image.
        ASSERT_TRUE(cameras.front()->finishPickingMedia({"public.image", taken, Image::filled({10, 10}, Color::black())}));
        advance(0.35);
    }
    // The three photo slots as the screen reads them, a line each.
    std::string slotLines(const CommentPhotoViewController& form) const {
        std::string lines;
        // Slots are read in imageButtonArray order, one line each.
        for (const auto& slot : form.imageButtonArray) lines += ScreenText::lineOf(driver->scope(), slot) + "\n";
        return lines;
    }
    // A finger on star k of the row (the stars themselves take no touches; their row does).
    void rate(const std::shared_ptr<GeneralRatingView>& row, int stars) {
        const std::shared_ptr<ImageView> star[] = {row->ratingView->s1, row->ratingView->s2, row->ratingView->s3,
                                                    row->ratingView->s4, row->ratingView->s5};
        // stars must be 1…5. The tap lands at the centre of that star, converted out of the star's
        // own coordinates, and so reaches the row.
        const Rect bounds = star[stars - 1]->bounds();
        window->tap(star[stars - 1]->convertPointTo(bounds.center(), nullptr));
    }
    // The size of the JPEG an upload carried.
    static Size uploadedSize(const HarnessRequest& request) {
        // The files field carries the JPEG in base64. Empty or undecodable data gives Size{},
        // which no expected size matches.
        auto bytes = dataWithBase64EncodedString(request.reqJson->value("files", ""));
        auto picture = bytes ? Image::fromData(*bytes) : nullptr;
        return picture ? Size{static_cast<double>(picture->pixelWidth()), static_cast<double>(picture->pixelHeight())}
                       : Size{};
    }
    // Read when the fixture is constructed, before SetUp or any test changes the clock.
    const double savedEpoch_ = WallClock::virtualEpoch();

    std::vector<std::string> sentActions() const {
        std::vector<std::string> actions;
        // Keeps only upload and AddComment requests, in the order they arrived.
        for (const auto& request : server.requests())
            if (request.action == kUpload || request.action == kAdd) actions.push_back(request.action);
        return actions;
    }
};

TEST_F(ReviewWritingTest, BackLeavesTheEntryPushedOrShownAsAPopUp) {
    enum class Shown { Pushed, PopUp, PopUpInContainer };
    const std::pair<const char*, Shown> cases[] = {
        {"pushed", Shown::Pushed}, {"pop-up", Shown::PopUp}, {"pop-up in a container", Shown::PopUpInContainer}};
    // The same back tap is tried on an entry that is pushed, presented directly, and presented
    // inside its own NavigationController.
    for (const auto& [name, shown] : cases) {
        SCOPED_TRACE(name);
        auto under = std::make_shared<BaseViewController>();
        show(under);
        auto entry = std::make_shared<PreCommentViewController>();
        entry->partnerId = 1001;
        if (shown == Shown::Pushed) navigation->pushViewController(entry, false);
        if (shown == Shown::PopUp) under->presentViewController(entry, false);
        if (shown == Shown::PopUpInContainer)
            under->presentViewController(std::make_shared<NavigationController>(entry), false);
        advance(0.5);
        driver->tap(By::text("返回"));
        advance(0.5);
        // Whichever way the entry was shown, afterwards nothing is presented over `under` and
        // `under` is back on top.
        EXPECT_FALSE(under->presentedViewController());
        EXPECT_EQ(navigation->topViewController(), under);
        EXPECT_FALSE(entry->view()->window()) << "the entry is off the screen";
    }
}

TEST_F(ReviewWritingTest, AMerchantReviewWithoutPhotosGoesStraightOutWithTheRowsScores) {
    server.answerJson(kAdd, Json{{"result", "1"}});
    // The fixed clock gives the merchant period "2015-3-7", with month and day not zero-padded.
    WallClock::setVirtualEpoch(LocalCalendar::date(2015, 3, 7, 10, 30));
    auto entry = openMerchantEntry();
    // The merchant entry always has four star rows.
    ASSERT_EQ(entry->starRows.size(), 4u);
    rate(entry->starRows[0], 5);
    rate(entry->starRows[1], 4);
    rate(entry->starRows[2], 4);
    rate(entry->starRows[3], 3);
    driver->type(By::outlet("commentTextView"), "好");
    driver->tap(By::text("发表"));
    EXPECT_FALSE(shows("上传中...")) << "nothing to upload";
    waitFor(kAdd);

    // Scores 5, 4, 4, 3 have a mean of 4, which gives judgement "1". The nickname sent is the
    // login name, and avgprice and the product fields are fixed defaults.
    const Json expected = {{"transid", "0"},       {"customerid", "10001"},  {"nickname", "lily"},
                           {"customerlevel", "2"}, {"partnerid", "1001"},    {"partnername", "蜀香源火锅"},
                           {"productid", "0"},     {"productname", ""},      {"source", "3"},
                           {"overalscore", "1"},   {"score1", "5"},          {"score2", "4"},
                           {"score3", "4"},        {"score4", "3"},          {"period", "2015-3-7"},
                           {"avgprice", "0"},      {"content", "好"},        {"commenttype", "2"},
                           {"commentphotolist", Json::array()}};
    EXPECT_EQ(lastParameters(kAdd), expected);
    EXPECT_EQ(sentActions(), std::vector<std::string>{kAdd});
}

TEST_F(ReviewWritingTest, TheMerchantJudgementFollowsTheRoundedMeanOfTheFourScores) {
    struct Case {
        std::vector<int> scores;
        std::string judgement;
    };
    // The judgement follows the rounded mean: 1 gives "3"; 2.25 rounds to 2 and gives "3"; 2.5
    // rounds to 3 and 3 gives "2"; 3.5 rounds to 4 and 5 gives "1".
    for (const Case& c : {Case{{1, 1, 1, 1}, "3"}, Case{{2, 3, 2, 3}, "2"}, Case{{3, 3, 3, 3}, "2"},
                          Case{{3, 4, 4, 3}, "1"}, Case{{5, 5, 5, 5}, "1"}, Case{{2, 2, 2, 3}, "3"}}) {
        SCOPED_TRACE(::testing::PrintToString(c.scores));
        EXPECT_EQ(PreCommentViewController::overallScoreFor(c.scores), c.judgement);
    }
    // Untouched rows hold 1 each: a poor judgement.
    server.answerJson(kAdd, Json{{"result", "1"}});
    openMerchantEntry();
    driver->type(By::outlet("commentTextView"), "一般");
    driver->tap(By::text("发表"));
    waitFor(kAdd);
    // Four untouched rows of 1 have a mean of 1, so the judgement is "3".
    EXPECT_EQ(lastParameters(kAdd)["overalscore"], "3");
    EXPECT_EQ(lastParameters(kAdd)["score1"], "1");
}

TEST_F(ReviewWritingTest, ThreePhotosGoUpOneByOneBeforeTheReviewThatNamesThem) {
    // Canned answers are taken in order, so the three uploads get ids 71, 72 and 73.
    server.answerJson(kUpload, uploaded(71));
    server.answerJson(kUpload, uploaded(72));
    server.answerJson(kUpload, uploaded(73));
    server.answerJson(kAdd, Json{{"result", "1"}});
    auto entry = openMerchantEntry();
    // Picking through slot three still fills slots one and two, because pictures go to the first
    // free slots.
    pickFromAlbum("imageBtnThree", {{640, 480}, {2000, 1500}});
    EXPECT_EQ(entry->limitNumber, 2);
    EXPECT_EQ(entry->imageBtnOne->backgroundImageForState(ControlState::Normal), entry->commentPhotoArray->at(0))
        << "a new photo goes to the first free slot";
    // The camera picture takes the third slot and is stored as 800 pixels wide.
    takePhoto("imageBtnThree", {1200, 900});
    ASSERT_EQ(entry->commentPhotoArray->size(), 3u);
    EXPECT_EQ(entry->commentPhotoArray->at(2)->pixelWidth(), 800) << "the camera picture is stretched square";

    // Every slot is full: each opens the photo book instead of the source sheet.
    driver->tap(By::outlet("imageBtnTwo"));
    // With every slot full, no action sheet appears and the book opens instead.
    EXPECT_TRUE(PopupRegistry::actionSheets().empty());
    auto book = std::dynamic_pointer_cast<CommentPhotoBookViewController>(entry->presentedViewController());
    ASSERT_TRUE(book);
    driver->tap(By::text("取消"));

    driver->type(By::outlet("commentTextView"), "照片");
    driver->tap(By::text("发表"));
    // The uploading text appears because there are photos to send.
    EXPECT_TRUE(shows("上传中...")) << driver->screenText();
    waitFor(kAdd);
    EXPECT_EQ(sentActions(), (std::vector<std::string>{kUpload, kUpload, kUpload, kAdd}));

    auto uploads = server.requests(kUpload);
    const Json keys = {{"customerid", "10001"}, {"fileextension", "jpg"}, {"thumbtype", "14"}, {"thumbinfo", "23"}};
    // Each key is checked on its own, so a failure names the key.
    for (const auto& [key, value] : keys.items()) EXPECT_EQ((*uploads[0].reqJson)[key], value) << key;
    EXPECT_EQ(uploadedSize(uploads[0]), (Size{640, 480}));
    // The 2000×1500 album pick is sent at 640×480, the same size as the 640×480 pick.
    EXPECT_EQ(uploadedSize(uploads[1]), (Size{640, 480})) << "the album gives its full-screen size";
    EXPECT_EQ(uploadedSize(uploads[2]), (Size{800, 800}));
    // The list follows upload order and uses the ids and URLs the upload answers gave.
    EXPECT_EQ(lastParameters(kAdd)["commentphotolist"],
              Json::parse(R"([{"photoid":"71","photourl":"http://img.quorvi.test/reviewphotos/71.jpg"},
                              {"photoid":"72","photourl":"http://img.quorvi.test/reviewphotos/72.jpg"},
                              {"photoid":"73","photourl":"http://img.quorvi.test/reviewphotos/73.jpg"}])"));
}

TEST_F(ReviewWritingTest, WithOnePhotoHeldTheAlbumOffersTwoMoreForTheFreeSlots) {
    auto entry = openMerchantEntry();
    pickFromAlbum("imageBtnOne", {{640, 480}});
    driver->tap(By::outlet("imageBtnThree"));
    driver->tapAlertButton("从相册选择");
    advance(0.35);
    // With one of three slots held, the album's title offers at most 2.
    EXPECT_TRUE(shows("label \"相册 (最多2张)\"\n")) << driver->screenText();
    auto albums = AssetsPickerController::openPickers();
    ASSERT_EQ(albums.size(), 1u);
    const auto picture = [](Size size) { return Image::filled(size, Color::rgb255(200, 80, 40)); };
    // Three pictures for two free slots are refused outright; two are accepted.
    EXPECT_FALSE(albums.front()->finishPicking({picture({600, 400}), picture({300, 200}), picture({200, 100})}));
    ASSERT_TRUE(albums.front()->finishPicking({picture({600, 400}), picture({300, 200})}));
    advance(0.35);
    // Each slot is 60×60 and shows the pixel size of the picture it holds.
    EXPECT_EQ(slotLines(*entry),
              "button \"添加图片1\" picture 60x60 (640x480 pixels) enabled\n"
              "button \"添加图片2\" picture 60x60 (600x400 pixels) enabled\n"
              "button \"添加图片3\" picture 60x60 (300x200 pixels) enabled\n");
}

TEST_F(ReviewWritingTest, DeletingTheSecondOfThreePhotosMovesTheThirdUpAndFreesTheLastSlot) {
    auto entry = openMerchantEntry();
    pickFromAlbum("imageBtnOne", {{640, 480}, {600, 400}, {300, 200}});
    driver->tap(By::outlet("imageBtnTwo"));
    // Tapping a filled slot opens the book on that photo, here the second of three.
    EXPECT_TRUE(shows("label \"2/3\"\n")) << driver->screenText();
    driver->tap(By::text("删除"));
    EXPECT_EQ(driver->topScreen(), entry);
    // After the delete the third photo moves up into slot two, and slot three is empty again.
    EXPECT_EQ(slotLines(*entry),
              "button \"添加图片1\" picture 60x60 (640x480 pixels) enabled\n"
              "button \"添加图片2\" picture 60x60 (300x200 pixels) enabled\n"
              "button \"添加图片3\" enabled\n");
    EXPECT_EQ(entry->imageBtnThree->backgroundImageForState(ControlState::Normal)->name(),
              CommentPhotoViewController::kFreeSlotPicture);

    // Two are held now: the book counts two, and the album offers one more.
    driver->tap(By::outlet("imageBtnOne"));
    EXPECT_TRUE(shows("label \"1/2\"\n")) << driver->screenText();
    driver->tap(By::text("取消"));
    driver->tap(By::outlet("imageBtnThree"));
    driver->tapAlertButton("从相册选择");
    advance(0.35);
    // With two photos held, the album offers at most 1.
    EXPECT_TRUE(shows("label \"相册 (最多1张)\"\n")) << driver->screenText();
}

TEST_F(ReviewWritingTest, AnInterruptedSendKeepsTheFormAndTheNextSendNamesOnlyItsOwnUploads) {
    server.answerJson(kUpload, uploaded(81));
    // The second upload answers with result "0", which shows a failure toast and stops the chain
    // before AddComment.
    server.answerJson(kUpload, Json{{"result", "0"}, {"notice", "图片太大"}});
    auto entry = openMerchantEntry();
    pickFromAlbum("imageBtnOne", {{640, 480}, {640, 480}, {640, 480}});
    driver->type(By::outlet("commentTextView"), "不错");
    driver->tap(By::text("发表"));
    // Waits for request 2: the first photo uploaded, the second was refused.
    waitFor(kUpload, 2);
    EXPECT_TRUE(shows("toast \"上传失败\"")) << driver->screenText();
    EXPECT_EQ(requestCount(kAdd), 0u);
    EXPECT_EQ(driver->topScreen(), entry);
    // Lets the failure toast run out before the next send.
    advance(2.5);

    // A network failure stops the chain with an alert.
    server.answer(kUpload, HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    driver->tap(By::text("发表"));
    // The second send starts again from the first photo. That upload is request 3 overall, and its
    // network failure ends the chain with one alert.
    waitFor(kUpload, 3);
    ASSERT_EQ(PopupRegistry::alerts().size(), 1u);
    EXPECT_EQ(PopupRegistry::alerts()[0]->message(), "上传失败!");
    driver->tapAlertButton("确定");
    advance(0.35);

    server.answerJson(kUpload, uploaded(91));
    server.answerJson(kUpload, uploaded(92));
    server.answerJson(kUpload, uploaded(93));
    server.answerJson(kAdd, Json{{"result", "1"}});
    driver->tap(By::text("发表"));
    waitFor(kAdd);
    EXPECT_EQ(requestCount(kUpload), 6u) << "the whole chain again, from the first photo";
    Json ids = Json::array();
    const Json sent = lastParameters(kAdd);
    for (const auto& photo : sent["commentphotolist"]) ids.push_back(photo["photoid"]);
    // Only this send's upload answers are named; the 81 from the first try is gone.
    EXPECT_EQ(ids, Json::array({"91", "92", "93"}));
}

TEST_F(ReviewWritingTest, APostedMerchantReviewIsAnnouncedAndAPushedEntryGoesBack) {
    int heard = 0;
    auto listener = std::make_shared<int>(0);
    // A shared int serves as the observer object; the block counts every sent notification.
    NotificationCenter::defaultCenter().addObserver(listener, PreCommentViewController::kSentNotification,
                                                    [&heard](const Notification&) { ++heard; });
    server.answerJson(kAdd, Json{{"result", "0"}, {"notice", "内容违规"}});
    auto entry = openMerchantEntry();
    // With no text typed, the send stops at an alert and no request goes out.
    driver->tap(By::text("发表"));
    ASSERT_EQ(PopupRegistry::alerts().size(), 1u);
    EXPECT_EQ(PopupRegistry::alerts()[0]->message(), "请输入点评内容");
    driver->tapAlertButton("确定");

    driver->type(By::outlet("commentTextView"), "好吃");
    driver->tap(By::text("发表"));
    waitFor(kAdd);
    // A result "0" answer shows a fixed failure message, and no notification is posted.
    ASSERT_EQ(PopupRegistry::alerts().size(), 1u);
    EXPECT_EQ(PopupRegistry::alerts()[0]->message(), "发表失败！") << "the notice is not shown";
    driver->tapAlertButton("确定");
    EXPECT_EQ(heard, 0);

    server.answerJson(kAdd, Json{{"result", "1"}});
    driver->tap(By::text("发表"));
    // This AddComment is the second one overall, and only this successful one is announced.
    waitFor(kAdd, 2);
    EXPECT_EQ(heard, 1);
    // Within 0.6 s the pushed entry has gone back and is no longer on top.
    advance(0.6);
    EXPECT_NE(driver->topScreen(), entry);
}

// ---- The review of a used item ----

// Counts what the review tells its opener.
struct Opener : CreateCommentViewControllerDelegate {
    void commentSent() override { ++told; }
    int told = 0;
};

class UsedItemReviewTest : public ReviewWritingTest {
  protected:

    // Builds an item with fixed ids and names, plus one comment category per field name, each
    // carrying that scoreField.
    std::shared_ptr<MyPreferInfo> item(std::vector<std::string> fields) {
        auto info = std::make_shared<MyPreferInfo>();
        info->transId = 5501;
        info->productId = 2001;
        info->productName = "【蜀香源火锅】4人火锅套餐";
        info->latestPartnerId = 1001;
        info->latestPartnerName = "蜀香源火锅";
        std::vector<std::shared_ptr<CommentCategory>> kinds;
        for (const std::string& field : fields) {
            auto kind = std::make_shared<CommentCategory>();
            kind->scoreField = field;
            kinds.push_back(kind);
        }
        info->commentTypeList = kinds;
        return info;
    }
    std::shared_ptr<CreatCommentViewController> open(std::shared_ptr<MyPreferInfo> info,
                                                    std::optional<Date> used = std::nullopt) {
        auto screen = std::make_shared<CreatCommentViewController>();
        screen->detailInfo = std::move(info);
        // The use date is optional; the opener is set as mDelegate so the test can count
        // commentSent.
        screen->usedTime = used;
        screen->mDelegate = opener;
        show(screen);
        return screen;
    }
    void fill(const std::string& text, const std::string& price) {
        driver->type(By::outlet("commentTextView"), text);
        driver->type(By::outlet("averagepriceField"), price);
    }

    std::shared_ptr<Opener> opener = std::make_shared<Opener>();
};

TEST_F(UsedItemReviewTest, TheTextAndPriceAreCheckedInOrderAndTenCharactersPass) {
    server.answerJson(kAdd, Json{{"result", "1"}});
    open(item({}));
    struct Case {
        std::string text, price, alert;
    };
    // The checks run in order: empty text, then nine characters (below the ten needed), then an
    // empty price. Each case raises one alert titled 提示.
    for (const Case& c : {Case{"", "50", "请输入点评内容!"}, Case{"一二三四五六七八九", "50", "点评内容不能少于10个字！"},
                          Case{"一二三四五六七八九十", "", "请输入人均消费！"}}) {
        SCOPED_TRACE(c.alert);
        // Both fields are cleared so each case starts from its own text and price.
        driver->clear(By::outlet("commentTextView"));
        driver->clear(By::outlet("averagepriceField"));
        fill(c.text, c.price);
        driver->tap(By::text("点评"));
        ASSERT_EQ(PopupRegistry::alerts().size(), 1u);
        EXPECT_EQ(PopupRegistry::alerts()[0]->title(), "提示");
        EXPECT_EQ(PopupRegistry::alerts()[0]->message(), c.alert);
        driver->tapAlertButton("确定");
    }
    EXPECT_EQ(requestCount(kAdd), 0u);
    // The last case left a ten-character text with no price. Adding the non-numeric "约50" passes
    // the checks, and the price is sent unchanged.
    driver->type(By::outlet("averagepriceField"), "约50");
    driver->tap(By::text("点评"));
    waitFor(kAdd);
    EXPECT_EQ(lastParameters(kAdd)["avgprice"], "约50") << "sent as typed";
}

TEST_F(UsedItemReviewTest, ScoresComeFromTheCategoryRowsAndThePeriodFromTheUseDate) {
    server.answerJson(kAdd, Json{{"result", "1"}});
    // The three rows name score3, an unnamed field and score1, and are rated 5, 2 and 4 in that
    // order.
    auto screen = open(item({"score3", "口味", "score1"}), Date(std::chrono::milliseconds(1733023800000)));
    ASSERT_EQ(screen->ratingViewArray.size(), 3u);
    rate(screen->ratingViewArray[0], 5);
    rate(screen->ratingViewArray[1], 2);
    rate(screen->ratingViewArray[2], 4);
    // Tapping 中评 sets the judgement sent as overalscore "2".
    driver->tap(By::text("中评"));
    fill("服务很好，菜品新鲜，下次再来", "88");
    driver->tap(By::text("点评"));
    waitFor(kAdd);

    // Named rows fill their own fields (score3=5, score1=4), and the unnamed row takes the first
    // field no named row claimed (score2=2). This screen sends the nickname from nickName,
    // customerlevel as a number, and the period as milliseconds with +0800.
    const Json expected = {{"customerid", "10001"},
                           {"customerlevel", 2},
                           {"transid", "5501"},
                           {"nickname", "莉莉"},
                           {"partnerid", "1001"},
                           {"partnername", "蜀香源火锅"},
                           {"productid", "2001"},
                           {"productname", "【蜀香源火锅】4人火锅套餐"},
                           {"source", "3"},
                           {"overalscore", "2"},
                           {"score1", "4"},
                           {"score2", "2"},
                           {"score3", "5"},
                           {"score4", "0"},
                           {"avgprice", "88"},
                           {"period", "/Date(1733023800000+0800)/"},
                           {"content", "服务很好，菜品新鲜，下次再来"},
                           {"commentphotolist", Json::array()}};
    EXPECT_EQ(lastParameters(kAdd), expected);
    advance(0.35);
    EXPECT_EQ(opener->told, 1);
    EXPECT_NE(driver->topScreen(), screen);

    struct Case {
        std::vector<std::pair<std::string, int>> rows;
        std::array<int, 4> scores;
    };
    // Named rows claim their fields first. Unnamed rows fill the free fields in order, extras are
    // dropped, and unused fields are 0. Example: score4=5 and score2=3; x, y and z take score1=2
    // and score3=1; z finds no field left.
    for (const Case& c : {Case{{}, {0, 0, 0, 0}}, Case{{{"a", 3}, {"b", 4}}, {3, 4, 0, 0}},
                          Case{{{"score4", 5}, {"x", 2}, {"score2", 3}, {"y", 1}, {"z", 4}}, {2, 3, 1, 5}}}) {
        EXPECT_EQ(CreatCommentViewController::scoresForRows(c.rows), c.scores);
    }
    // Without a use date the period is a fixed default.
    EXPECT_EQ(CreatCommentViewController::periodText(std::nullopt), "/Date(1359129600000+0800)/");
}

TEST_F(UsedItemReviewTest, ASecondTapWhileTheReviewIsOnItsWayIsIgnored) {
    // The harness holds AddComment unanswered until respondJson, so the request stays on its way.
    server.hold(kAdd);
    auto screen = open(nullptr);
    EXPECT_TRUE(screen->ratingViewArray.empty());
    // With no item there are no category rows, and the price row sits at y 40.
    EXPECT_EQ(screen->averagepriceView->frame().origin.y, 40) << "the price row follows the overall row";
    fill("没有条目也可以写十个字", "10");
    driver->tap(By::text("点评"));
    ASSERT_TRUE(pumpUntil([&] { return requestCount(kAdd) == 1; }));
    driver->tap(By::text("点评"));
    // Without an item the ids are "0", the product name is empty and the period is the default.
    const Json sent = lastParameters(kAdd);
    EXPECT_EQ(sent["transid"], "0");
    EXPECT_EQ(sent["partnerid"], "0");
    EXPECT_EQ(sent["productname"], "");
    EXPECT_EQ(sent["period"], "/Date(1359129600000+0800)/");

    // Answering the held request with result "0" shows the server's notice on this screen. The
    // screen stays open and the opener is not told.
    server.respondJson(server.lastRequest(kAdd)->index, Json{{"result", "0"}, {"notice", "已点评过"}});
    settleAnswers();
    EXPECT_EQ(requestCount(kAdd), 1u) << "the second tap sent nothing";
    ASSERT_EQ(PopupRegistry::alerts().size(), 1u);
    EXPECT_EQ(PopupRegistry::alerts()[0]->message(), "已点评过");
    driver->tapAlertButton("确定");
    EXPECT_EQ(driver->topScreen(), screen);
    EXPECT_EQ(opener->told, 0);
}

}  // namespace
