/*
 * Tests for the edit-profile form. openForm launches the logged-in application if needed and lets
 * a test adjust the login record before the form is built; every form it opens shares one counting
 * delegate. The tests cover how the form opens from the login record, including the fallback when
 * the region is unknown, and how pickers fill the fields. They also cover the half-turn arrow
 * motions while picker fields are edited, what a save sends and how it pops, and what a failed
 * save leaves. Done is reached through the toolbar's first subview, because the driver does not
 * show the keyboard.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

#include "account/LoggedInAccountTest.h"
#include "account/EditProfileViewController.h"
#include "model/CityInfo.h"
#include "model/ProvinceInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/HalfTurn.h"
#include "support/MotionReading.h"

using namespace platform;
using namespace quorvi;

namespace {

class EditProfileViewControllerTest : public LoggedInAccountTest {
  protected:
    // The form over the logged-in application whose login record `change` adjusted first.
    std::shared_ptr<EditProfileViewController> openForm(const std::function<void(LoginInfo&)>& change = {}) {
        // The change is applied before the form exists, so the form reads the adjusted record.
        if (!app) launchLoggedIn();
        if (change) change(*app->loginInfo());
        auto form = std::make_shared<EditProfileViewController>();
        form->mDelegate = delegate;
        return open(form);
    }

    // Compares codes numerically, so a stored "00122" matches 122. Returns -1 when no province has
    // the code.
    static int provinceRow(const EditProfileViewController& form, int code) {
        for (size_t row = 0; row < form.provinceArray.size(); ++row) {
            if (intValueOfText(form.provinceArray[row]->provinceCode()) == code) return static_cast<int>(row);
        }
        return -1;
    }

    // The bar above the pickers comes with the keyboard, which the driver does not show.
    static void pressDone(EditProfileViewController& form) {
        // at(0) throws on an empty toolbar, and the ASSERT fails if its first subview is not a
        // button. ASSERT_TRUE needs the void return.
        auto done = std::dynamic_pointer_cast<Button>(form.toolBar->subviews().at(0));
        ASSERT_TRUE(done);
        done->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    }

    struct Delegate : EditProfileViewControllerDelegate {
        void profileEdited() override { ++told; }
        int told = 0;
    };
    std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>();
};

TEST_F(EditProfileViewControllerTest, TheFormOpensWithTheLoginRecordsNameSexAndRegion) {
    // "122" names the province stored as 00122.
    auto form = openForm();
    EXPECT_EQ(form->nameField->text(), "莉莉");
    // Gender 1 shows as 女, on picker row 1.
    EXPECT_EQ(form->genderField->text(), "女") << "1 is female, as on the other profile screens";
    EXPECT_EQ(form->genderPickerView->selectedRowInComponent(0), 1);
    EXPECT_EQ(form->provinceField->text(), "河南省");
    EXPECT_EQ(form->pickerView->selectedRowInComponent(0), provinceRow(*form, 122));
    EXPECT_EQ(form->cityField->text(), "郑州市");
    ASSERT_FALSE(form->cityArray.empty());
    // Component 1 of the region picker holds the selected province's cities; the selected city row
    // must be 郑州市.
    EXPECT_EQ(form->cityArray[static_cast<size_t>(form->pickerView->selectedRowInComponent(1))]->cityName, "郑州市");
    EXPECT_EQ(form->provinceField->inputView(), form->pickerView);
    EXPECT_EQ(form->genderField->inputView(), form->genderPickerView);
    EXPECT_EQ(form->cityField->inputAccessoryView(), form->toolBar);
}

TEST_F(EditProfileViewControllerTest, AnUnknownRegionOpensOnTheFirstProvinceAndItsFirstCity) {
    // Genders 0, 2 and 5 all show 男 on row 0. Province code 999 is not in the list, so the form
    // falls back to the first province and its first city.
    for (int gender : {0, 2, 5}) {
        SCOPED_TRACE(gender);
        auto form = openForm([gender](LoginInfo& login) {
            login.gender = gender;
            login.provinceCode = "999";
            login.cityCode = "999001";
        });
        EXPECT_EQ(form->genderField->text(), "男");
        EXPECT_EQ(form->genderPickerView->selectedRowInComponent(0), 0);
        EXPECT_EQ(form->provinceField->text(), form->provinceArray.front()->provinceName);
        EXPECT_EQ(form->cityField->text(), form->cityArray.front()->cityName);
        EXPECT_EQ(form->pickerView->selectedRowInComponent(0), 0);
        EXPECT_EQ(form->pickerView->selectedRowInComponent(1), 0);
        EXPECT_EQ(form->pickerView->titleForRow(0, 1), form->cityArray.front()->cityName);
    }
}

TEST_F(EditProfileViewControllerTest, ThePickersFillTheFieldsAndNothingCanBeTypedIntoThem) {
    auto form = openForm();
    driver().tap(By::outlet("provinceField"));
    const int beijing = provinceRow(*form, 101);
    ASSERT_GE(beijing, 0);
    // Picking a province resets the city field and component 1 to that province's first city, row
    // 0.
    form->pickerView->pickRow(beijing, 0);
    EXPECT_EQ(form->provinceField->text(), "北京市");
    EXPECT_EQ(form->cityField->text(), "北京市") << "the first city of the province";
    EXPECT_EQ(form->pickerView->selectedRowInComponent(1), 0);
    EXPECT_EQ(form->pickerView->titleForRow(0, 1), "北京市");

    // type returns false for picker-fed fields and leaves their text alone, while the name field
    // accepts typing.
    EXPECT_FALSE(driver().type(By::outlet("provinceField"), "上海"));
    EXPECT_EQ(form->provinceField->text(), "北京市");
    form->genderPickerView->pickRow(1, 0);
    EXPECT_EQ(form->genderField->text(), "女");
    EXPECT_EQ(form->genderPickerView->titleForRow(0, 0), "男");

    pressDone(*form);
    EXPECT_FALSE(form->provinceField->isFirstResponder());
    EXPECT_EQ(form->cityField->text(), "北京市");
    driver().clear(By::outlet("nameField"));
    EXPECT_TRUE(driver().type(By::outlet("nameField"), "新名字"));
}

// Each turn is a half turn on from where the arrow stands, over 0.4 s: half-way it stands a
// quarter turn round, never squashed.
TEST_F(EditProfileViewControllerTest, EachPickerFieldTurnsItsArrowOverWhileItIsEdited) {
    auto form = openForm();
    // A half turn is pi radians.
    const double half = std::numbers::pi;
    // Builds a motion expectation: after start runs, the arrow's rotation goes from `from` to
    // from+pi over kArrowTurnDuration.
    auto turn = [&](std::string what, std::function<void()> start, std::shared_ptr<View> arrow, double from) {
        return NamedMotion{.what = std::move(what),
                           .start = std::move(start),
                           .view = [arrow]() -> const View& { return *arrow; },
                           .read = Seen::turn,
                           .from = from,
                           .to = from + half,
                           .duration = EditProfileViewController::kArrowTurnDuration};
    };
    auto tap = [this](const char* field) { return [this, field] { driver().tap(By::outlet(field)); }; };
    auto done = [&] { pressDone(*form); };
    // At rest means not turned over and not squashed vertically, so the turn is a rotation and not
    // a flip by scaling.
    auto atRest = [](const View& arrow) {
        return !standsTurnedOver(arrow) && arrow.presentationTransform().scaleY == 1;
    };
    EXPECT_EQ(EditProfileViewController::kArrowTurnDuration, 0.4);

    expectMotion(
        turn("the province field turns its arrow over", tap("provinceField"), form->provinceRotateView, 0));
    EXPECT_TRUE(atRest(*form->cityRotateView));
    // Done turns it on from pi to 2pi, a full turn, which reads as rest again.
    expectMotion(turn("Done turns it on, back to rest", done, form->provinceRotateView, half));
    EXPECT_TRUE(atRest(*form->provinceRotateView));

    expectMotion(turn("the sex field turns its arrow over", tap("genderField"), form->genderRotateView, 0));
    // The keyboard stays up from one field to the next: the arrow left behind turns back all the same.
    expectMotion(turn("going on to the city turns the sex arrow back", tap("cityField"),
                      form->genderRotateView, half));
    EXPECT_TRUE(standsTurnedOver(*form->cityRotateView));
    EXPECT_TRUE(atRest(*form->genderRotateView));
    expectMotion(
        turn("the name field turns the city arrow back", tap("nameField"), form->cityRotateView, half));
    // Ends editing, then advances 1 s, longer than any turn, so every arrow has settled.
    form->view()->endEditing(true);
    advance(1);
    for (const auto& arrow : {form->provinceRotateView, form->cityRotateView, form->genderRotateView})
        EXPECT_TRUE(atRest(*arrow)) << "every arrow points down once no picker shows";

    // Edited again and again, the arrow still turns a half turn from rest each time.
    for (int i = 0; i < 3; ++i) {
        expectMotion(
            turn("the province arrow over again", tap("provinceField"), form->provinceRotateView, 0));
        expectMotion(turn("and back", done, form->provinceRotateView, half));
    }
}

TEST_F(EditProfileViewControllerTest, SavingSendsTheWholeProfileTellsTheDelegateAndPops) {
    // The login's password is sent as stored, in plain form.
    auto form = openForm([](LoginInfo& login) { login.passWord = "plain-pass"; });
    server.answerJson("UpdateCustomerInfo", done());
    driver().clear(By::outlet("nameField"));
    // Row 0 is 男, sent as sex "2", while 女 is sent as "1". The cleared name goes out as an empty
    // nickname. The codes are sent padded, "122" as "00122" and "122001" as "00122001".
    form->genderPickerView->pickRow(0, 0);
    driver().tap(By::text("提交"));
    // The progress indicator appears as soon as the save starts, before any answer.
    EXPECT_TRUE(shows("progress \"上传中...\""));
    waitForRequests("UpdateCustomerInfo", 1);
    const Json expected = {{"customerid", "5021"}, {"password", "plain-pass"}, {"nickname", ""},
                           {"sex", "2"} /* 男 */,  {"provincecode", "00122"},  {"citycode", "00122001"},
                           {"description", " "},   {"version", "1.0.0"}};
    EXPECT_EQ(lastSent("UpdateCustomerInfo"), expected);
    EXPECT_EQ(delegate->told, 1);
    advance(0.35);
    EXPECT_NE(shell()->topViewController(), form);
    EXPECT_FALSE(shows("progress"));
    // Saving leaves the login record's gender at 1 even though 男 was sent.
    EXPECT_EQ(app->loginInfo()->gender, 1) << "the login record is left to the next customer answer";

    // Without a delegate the save still pops.
    form = std::make_shared<EditProfileViewController>();
    open(form);
    driver().tap(By::text("提交"));
    waitForRequests("UpdateCustomerInfo", 2);
    EXPECT_EQ(lastSent("UpdateCustomerInfo")["sex"], "1") << "女 as it opened";
    advance(0.35);
    EXPECT_NE(shell()->topViewController(), form);
}

TEST_F(EditProfileViewControllerTest, AFailedSaveKeepsTheFormOpen) {
    auto form = openForm();
    // A refusal shows its notice in an alert with no title. Tapping 确定 dismisses it before the
    // next attempt.
    server.answerJson("UpdateCustomerInfo", refusal("昵称已被使用"));
    driver().tap(By::text("提交"));
    waitForRequests("UpdateCustomerInfo", 1);
    auto alerts = PopupRegistry::alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_FALSE(alerts[0]->title()) << "no title";
    EXPECT_EQ(alerts[0]->message(), "昵称已被使用");
    driver().tapAlertButton("确定");

    // A network failure shows the toast and removes the progress indicator. The form stays on top
    // after the pop delay, and the delegate is never told.
    server.answer("UpdateCustomerInfo", networkFailure());
    driver().tap(By::text("提交"));
    waitForRequests("UpdateCustomerInfo", 2);
    EXPECT_TRUE(shows("toast \"网络不给力！\""));
    EXPECT_FALSE(shows("progress"));
    advance(0.35);
    EXPECT_EQ(shell()->topViewController(), form);
    EXPECT_EQ(delegate->told, 0);
}

TEST_F(EditProfileViewControllerTest, ChangingThePasswordAsksForTheCodeScreenInItsPasswordMode) {
    openForm();
    driver().tap(By::text("修改密码"));
    // Tapping 修改密码 records the password mode under the "judge" key.
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey("judge"), "changePassword");
}

}  // namespace
