/*
 * Exercises the address form in add and edit modes: which phone numbers pass, the order in which
 * empty or bad fields stop a save, the JSON each save or delete sends, how a failed save leaves
 * the form, and how the scroll view shrinks above the keyboard and comes back. AddressTest
 * fixtures open the list or the form, script the server's answers and read back the last
 * parameters sent. advance() moves time forward so toasts, delayed pops and keyboard animations
 * can be checked at exact points.
 */
#include <gtest/gtest.h>

#include "account/AddressTest.h"
#include "model/AddressInfo.h"
#include "model/ProvinceAndCityInfo.h"
#include "platform/foundation/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"

using namespace platform;
using namespace quorvi;

namespace {

class AddAddressViewControllerTest : public AddressTest {
  protected:
    // chooseRegion's codes go into a save unchanged, leading zeros included, as the new-address
    // test expects.
    static std::shared_ptr<ProvinceAndCityInfo> zhengzhouJinshui() {
        auto region = std::make_shared<ProvinceAndCityInfo>();
        region->provinceName = "河南省";
        region->provinceCode = "00122";
        region->cityName = "郑州市";
        region->cityCode = "00122001";
        region->districtName = "金水区";
        region->districtCode = "12200104";
        return region;
    }

    static std::shared_ptr<AddressInfo> listed() {
        // Address 7 with status 2, which the edit form shows as the default.
        return AddressInfo::initWithDic(address(7, 2));
    }

    // Types into each field given; an empty text leaves the field as it is.
    void fill(const std::string& name, const std::string& tel, const std::string& street, const std::string& zip) {
        // Every field is cleared first, so a case's empty text leaves that field empty whatever an
        // earlier case typed.
        const std::pair<const char*, std::string> fields[] = {
            {"consigneeText", name}, {"telText", tel}, {"detailAddressText", street}, {"zipCodeText", zip}};
        for (const auto& [outlet, text] : fields) {
            driver().clear(By::outlet(outlet));
            if (!text.empty()) driver().type(By::outlet(outlet), text);
        }
    }

    void save() { driver().tap(By::text("保存").ofClass("Button")); }
};

TEST_F(AddAddressViewControllerTest, OnlyMobileNumbersOfTheAcceptedPrefixesPass) {
    // Each case pairs a number with whether checkUSPhoneNumber accepts it; besides the prefixes,
    // 10 or 12 digits, a letter, a leading space and the empty string all fail.
    const struct {
        const char* number;
        bool accepted;
    } cases[] = {
        {"13912345678", true},  {"15512345678", true},  {"18912345678", true},  {"13012345678", true},
        {"15312345678", true},  {"18012345678", true},  {"18212345678", true},  {"18512345678", true},
        {"15412345678", false}, {"17012345678", false}, {"18112345678", false}, {"18312345678", false},
        {"18412345678", false}, {"1391234567", false},  {"139123456789", false}, {"1391234567a", false},
        {" 13912345678", false}, {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddAddressViewController::checkUSPhoneNumber(c.number), c.accepted) << c.number;
    }
}

TEST_F(AddAddressViewControllerTest, TheFormIsCheckedInOrderBeforeAnythingIsSent) {
    struct Case {
        std::string name, tel, street, zip;
        bool region;
        std::string toast;
    };
    // Each case breaks one thing with everything before it valid, so the toasts show the check
    // order: receiver, phone, phone format, region, street, postcode, postcode format. Postcodes
    // of 5 or 7 characters fail, while the new-address test passes six letters, so only the length
    // is checked.
    const Case cases[] = {
        {"", "13912345678", "路1号", "450008", true, "您还没有填写收货人"},
        {"张三", "", "路1号", "450008", true, "您还没有填写收货人电话"},
        {"张三", "17012345678", "路1号", "450008", true, "您输入的手机号格式有误，请重试"},
        {"张三", "13912345678", "路1号", "450008", false, "您还没有填写城市信息"},
        {"张三", "13912345678", "", "450008", true, "您还没有填写地址详情"},
        {"张三", "13912345678", "路1号", "", true, "您还没有填写邮编"},
        {"张三", "13912345678", "路1号", "45000", true, "您输入的邮编有误,请检查"},
        {"张三", "13912345678", "路1号", "4500081", true, "您输入的邮编有误,请检查"},
        {"张三", "13912345678", "路1号", "邮编邮编邮编邮", true, "您输入的邮编有误,请检查"},
    };
    auto form = openForm(AddAddressViewController::kAdd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast + " / " + c.zip);
        fill(c.name, c.tel, c.street, c.zip);
        // The region label is emptied each round so only cases with region true have one.
        form->selectedCityLabel->setText("");
        if (c.region) form->chooseRegion(zhengzhouJinshui());
        save();
        EXPECT_TRUE(shows("toast \"" + c.toast + "\"")) << driver().screenText();
        // Saving closes the keyboard even when a check stops the save.
        EXPECT_FALSE(form->consigneeText->isFirstResponder()) << "saving closes the keyboard";
        // Each toast is let go before the next case looks for its own.
        advance(2.5);
    }
    settle();
    // settle() lets any pending request surface, so an empty list shows no case sent a save.
    EXPECT_TRUE(server.requests(kSave).empty());
}

TEST_F(AddAddressViewControllerTest, ANewAddressIsSentWithTheRegionBeforeTheStreetAndPopsASecondLater) {
    server.answerJson(kList, page(1, 1, false));
    auto list = openList();
    // The save's answer is queued before the form opens, so the request made when save is tapped
    // gets done().
    server.answerJson(kSave, done());
    driver().tap(By::text("新增收货地址"));
    advance(0.35);
    auto form = driver().topScreen<AddAddressViewController>();
    EXPECT_TRUE(form->consigneeText->isFirstResponder()) << "a new address starts at the receiver";
    EXPECT_FALSE(driver().exists(By::text("删除该地址"))) << "nothing to delete yet";

    // Blanks count as filled and six letters as a postcode.
    fill(" ", "15512345678", "花园路 39 号", "abcdef");
    form->chooseRegion(zhengzhouJinshui());
    EXPECT_EQ(form->selectedCityLabel->text(), "河南省郑州市金水区");
    EXPECT_EQ(form->selectCityText->placeholder(), "");
    driver().tap(By::text("设为默认地址"));
    // One tap on a new address's switch sets isDefaultAddress to 2, which is sent as status "2".
    EXPECT_EQ(form->isDefaultAddress, 2);
    save();
    EXPECT_TRUE(shows("progress \"加载中...\""));
    waitForRequests(kSave, 1);
    // sendaddr joins the province, city and district names with the street text, street itself
    // goes empty, and the single blank name is sent as it is.
    const Json expected = {{"customerid", "5021"},
                           {"buyname", " "},
                           {"buytel", "15512345678"},
                           {"provincecode", "00122"},
                           {"citycode", "00122001"},
                           {"districtcode", "12200104"},
                           {"street", ""},
                           {"sendaddr", "河南省郑州市金水区花园路 39 号"},
                           {"zipcode", "abcdef"},
                           {"status", "2"},
                           {"version", "1.0.0"}};
    EXPECT_EQ(lastSent(kSave), expected);
    EXPECT_TRUE(shows("toast \"地址添加成功\""));
    EXPECT_FALSE(shows("progress"));

    // The pop comes a second after the answer: at 0.9 s the form is still on top, and after
    // another 0.1 s plus the 0.35 s push animation the list is, which then asks its first page
    // again.
    advance(0.9);
    EXPECT_EQ(shell()->topViewController(), form);
    advance(0.1 + 0.35);
    EXPECT_EQ(shell()->topViewController(), list);
    waitForRequests(kList, 2);
}

TEST_F(AddAddressViewControllerTest, AnEditStartsWithoutRegionAndStreetAndSendsTheAddressId) {
    // An edit fills name, phone and postcode from the address but leaves region and street empty,
    // so both must be given again before saving.
    auto form = openForm(AddAddressViewController::kEdit, listed());
    EXPECT_EQ(form->consigneeText->text(), "收货人7");
    EXPECT_EQ(form->telText->text(), "13838370007");
    EXPECT_EQ(form->zipCodeText->text(), "450008");
    EXPECT_EQ(form->selectedCityLabel->text(), "");
    EXPECT_EQ(form->detailAddressText->text(), "");
    // The keyboard starts at the street field here, not at the receiver as for a new address.
    EXPECT_TRUE(form->detailAddressText->isFirstResponder());
    EXPECT_TRUE(form->setBtn->isSelected()) << "the edited address is the default";

    driver().type(By::outlet("detailAddressText"), "路2号");
    save();
    EXPECT_TRUE(shows("toast \"您还没有填写城市信息\""));
    advance(2.5);

    server.answerJson(kSave, done());
    form->chooseRegion(zhengzhouJinshui());
    // Two taps turn the default switch off and on again, so status comes back to 2.
    driver().tap(By::text("设为默认地址"));
    driver().tap(By::text("设为默认地址"));
    save();
    waitForRequests(kSave, 1);
    const Json sent = lastSent(kSave);
    // The add form's eleven keys plus addressid make twelve.
    EXPECT_EQ(sent.size(), 12u) << "eleven keys and the version";
    EXPECT_EQ(sent["addressid"], "7");
    EXPECT_EQ(sent["status"], "2") << "switched off and on again";
    EXPECT_EQ(sent["sendaddr"], "河南省郑州市金水区路2号");
    EXPECT_TRUE(shows("toast \"地址添加成功\"")) << "edits say so too";
}

TEST_F(AddAddressViewControllerTest, AnEditSavedWithoutTouchingTheSwitchKeepsTheAddressesStatus) {
    launchLoggedIn();
    server.answerJson(kSave, done());
    // Both statuses are tried to show that an untouched switch sends the address's own status; the
    // count before each save is taken because requests pile up across rounds.
    for (const int status : {AddAddressViewController::kOrdinaryAddress, AddAddressViewController::kDefaultAddress}) {
        SCOPED_TRACE(status);
        auto form = openForm(AddAddressViewController::kEdit, AddressInfo::initWithDic(address(7, status)));
        EXPECT_EQ(form->setBtn->isSelected(), status == AddAddressViewController::kDefaultAddress);
        form->chooseRegion(zhengzhouJinshui());
        driver().type(By::outlet("detailAddressText"), "路2号");
        const size_t before = server.requests(kSave).size();
        save();
        waitForRequests(kSave, before + 1);
        EXPECT_EQ(lastSent(kSave)["status"], std::to_string(status));
        // 1.5 s lets the successful save pop the form before the next round opens a new one.
        advance(1.5);
    }
}

TEST_F(AddAddressViewControllerTest, ASaveThatFailsKeepsEveryValueAndSaysWhy) {
    struct Case {
        std::string name;
        HarnessAnswer answer;
        std::string toast;
    };
    // A refusal shows its notice, an answer with no result still shows its notice, and a network
    // failure shows a fixed message.
    const Case cases[] = {
        {"refused", HarnessAnswer{200, "application/json", refusal("地址数量已达上限").dump(), {}, std::nullopt},
         "地址数量已达上限"},
        {"no result", HarnessAnswer{200, "application/json", R"({"notice":"稍后再试"})", {}, std::nullopt},
         "稍后再试"},
        {"network", networkFailure(), "网络加载失败"},
    };
    auto form = openForm(AddAddressViewController::kAdd);
    fill("张三", "13912345678", "路1号", "450008");
    form->chooseRegion(zhengzhouJinshui());
    // Requests pile up across the cases, so the expected count rises by one each round.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(kSave, c.answer);
        save();
        waitForRequests(kSave, ++sent);
        EXPECT_TRUE(shows("toast \"" + c.toast + "\"")) << driver().screenText();
        EXPECT_FALSE(shows("progress"));
        advance(2.5);
        // After each failure the form stays on top with every value, so the next case saves the
        // same form again.
        EXPECT_EQ(shell()->topViewController(), form);
        EXPECT_EQ(form->consigneeText->text(), "张三");
        EXPECT_EQ(form->selectedCityLabel->text(), "河南省郑州市金水区");
        EXPECT_EQ(form->zipCodeText->text(), "450008");
    }
}

TEST_F(AddAddressViewControllerTest, DeletingTheEditedAddressNeedsNoConfirmation) {
    // The first delete is refused, so its notice shows and the form stays; the second answer is
    // done().
    server.answerJson(kSave, refusal("请稍后"));
    auto form = openForm(AddAddressViewController::kEdit, listed());
    // The delete button lies below the shrunken view, so it is scrolled into reach before the tap.
    driver().scroll(By::outlet("scrollView"), Point{0, 200});  // below the keyboard
    driver().tap(By::text("删除该地址"));
    EXPECT_TRUE(shows("progress \"加载中..\""));
    waitForRequests(kSave, 1);
    // Delete sends the edited address's own fields with status -1, including its region codes and
    // full sendaddr, though the form showed its region empty.
    const Json expected = {{"addressid", "7"},
                           {"customerid", "5021"},
                           {"buyname", "收货人7"},
                           {"buytel", "13838370007"},
                           {"provincecode", "122"},
                           {"citycode", "122001"},
                           {"districtcode", "12200104"},
                           {"street", ""},
                           {"sendaddr", "河南省郑州市金水区花园路7号"},
                           {"zipcode", "450008"},
                           {"status", "-1"},
                           {"version", "1.0.0"}};
    EXPECT_EQ(lastSent(kSave), expected);
    EXPECT_TRUE(shows("toast \"请稍后\""));
    advance(2.5);
    EXPECT_EQ(shell()->topViewController(), form);

    server.answerJson(kSave, done());
    driver().tap(By::text("删除该地址"));
    waitForRequests(kSave, 2);
    EXPECT_TRUE(shows("toast \"地址删除成功\""));
    // The success pops the form about a second later; 1.35 s covers that delay and the 0.35 s
    // animation.
    advance(1.35);
    EXPECT_NE(shell()->topViewController(), form);
}

TEST_F(AddAddressViewControllerTest, WithoutAnEditedAddressNothingIsDeleted) {
    // kEdit without an address: delAddressRequest sends nothing and shows no progress.
    auto form = openForm(AddAddressViewController::kEdit);
    form->delAddressRequest();
    advance(0.5);
    settle();
    EXPECT_TRUE(server.requests(kSave).empty());
    EXPECT_FALSE(shows("progress"));
}

TEST_F(AddAddressViewControllerTest, TheFieldsScrollAboveTheKeyboardAndComeBackWhenItGoes) {
    auto form = openForm(AddAddressViewController::kAdd);
    // The scroll view's frame before the keyboard; once the keyboard is up, the height becomes
    // what is left above it while contentSize keeps the full 524 so every field can still be
    // scrolled to.
    const Rect before{0, 44, 320, 524};
    ASSERT_TRUE(form->consigneeText->isFirstResponder());
    advance(0.25);
    const double top = before.origin.y;
    const Rect shrunk{0, top, 320, Device::current().screenSize().height - Keyboard::height - top};
    EXPECT_EQ(form->scrollView->frame(), shrunk);
    EXPECT_EQ(form->scrollView->contentSize().height, 524);

    // A second announcement must leave the already shrunken frame as it is.
    driver().tap(By::outlet("telText"));  // the keyboard is announced again
    advance(0.25);
    EXPECT_EQ(form->scrollView->frame(), shrunk);

    form->view()->endEditing(true);
    advance(0.25);
    // When the keyboard goes, contentSize height falls back to 0 along with the frame.
    EXPECT_EQ(form->scrollView->frame(), before) << "the frame from before the keyboard first came up";
    EXPECT_EQ(form->scrollView->contentSize().height, 0);
}

}  // namespace
