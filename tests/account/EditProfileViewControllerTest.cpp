#include <gtest/gtest.h>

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

using namespace platform;
using namespace quorvi;

namespace {

class EditProfileViewControllerTest : public LoggedInAccountTest {
  protected:
    // The form over the logged-in application whose login record `change` adjusted first.
    std::shared_ptr<EditProfileViewController> openForm(const std::function<void(LoginInfo&)>& change = {}) {
        if (!app) launchLoggedIn();
        if (change) change(*app->loginInfo());
        auto form = std::make_shared<EditProfileViewController>();
        form->mDelegate = delegate;
        return open(form);
    }

    static int provinceRow(const EditProfileViewController& form, int code) {
        for (size_t row = 0; row < form.provinceArray.size(); ++row) {
            if (intValueOfText(form.provinceArray[row]->provinceCode()) == code) return static_cast<int>(row);
        }
        return -1;
    }

    // The bar above the pickers comes with the keyboard, which the driver does not show.
    static void pressDone(EditProfileViewController& form) {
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
    EXPECT_EQ(form->genderField->text(), "女") << "1 is female, as on the other profile screens";
    EXPECT_EQ(form->genderPickerView->selectedRowInComponent(0), 1);
    EXPECT_EQ(form->provinceField->text(), "河南省");
    EXPECT_EQ(form->pickerView->selectedRowInComponent(0), provinceRow(*form, 122));
    EXPECT_EQ(form->cityField->text(), "郑州市");
    ASSERT_FALSE(form->cityArray.empty());
    EXPECT_EQ(form->cityArray[static_cast<size_t>(form->pickerView->selectedRowInComponent(1))]->cityName, "郑州市");
    EXPECT_EQ(form->provinceField->inputView(), form->pickerView);
    EXPECT_EQ(form->genderField->inputView(), form->genderPickerView);
    EXPECT_EQ(form->cityField->inputAccessoryView(), form->toolBar);
}

TEST_F(EditProfileViewControllerTest, AnUnknownRegionOpensOnTheFirstProvinceAndItsFirstCity) {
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
    form->pickerView->pickRow(beijing, 0);
    EXPECT_EQ(form->provinceField->text(), "北京市");
    EXPECT_EQ(form->cityField->text(), "北京市") << "the first city of the province";
    EXPECT_EQ(form->pickerView->selectedRowInComponent(1), 0);
    EXPECT_EQ(form->pickerView->titleForRow(0, 1), "北京市");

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

TEST_F(EditProfileViewControllerTest, EachPickerFieldTurnsItsArrowWhileItIsEdited) {
    auto form = openForm();
    const Transform flipped = Transform::scale(-1, -1);
    driver().tap(By::outlet("provinceField"));
    EXPECT_EQ(form->provinceRotateView->transform(), flipped);
    EXPECT_TRUE(form->cityRotateView->transform().isIdentity());

    driver().tap(By::outlet("genderField"));  // the keyboard stays up: the province arrow stays turned
    EXPECT_EQ(form->genderRotateView->transform(), flipped);
    pressDone(*form);
    EXPECT_TRUE(form->genderRotateView->transform().isIdentity()) << "turned back as the picker goes";
    EXPECT_EQ(form->provinceRotateView->transform(), flipped);

    driver().tap(By::outlet("nameField"));
    form->view()->endEditing(true);
    EXPECT_TRUE(form->cityRotateView->transform().isIdentity());
}

TEST_F(EditProfileViewControllerTest, SavingSendsTheWholeProfileTellsTheDelegateAndPops) {
    auto form = openForm([](LoginInfo& login) { login.passWord = "plain-pass"; });
    server.answerJson("UpdateCustomerInfo", done());
    driver().clear(By::outlet("nameField"));
    form->genderPickerView->pickRow(0, 0);
    driver().tap(By::text("提交"));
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
    server.answerJson("UpdateCustomerInfo", refusal("昵称已被使用"));
    driver().tap(By::text("提交"));
    waitForRequests("UpdateCustomerInfo", 1);
    auto alerts = PopupRegistry::alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_FALSE(alerts[0]->title()) << "no title";
    EXPECT_EQ(alerts[0]->message(), "昵称已被使用");
    driver().tapAlertButton("确定");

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
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey("judge"), "changePassword");
}

}  // namespace
