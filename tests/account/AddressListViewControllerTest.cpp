/*
 * Exercises the address list: the paged request sent on appearing, pages replacing rows, paging by
 * the more row, by dragging past the end and by pulling down, the default marker, setting a
 * default, deleting after a confirmation, and choose mode handing a tapped address to the picking
 * form below. Helpers read the shown ids, the row count and typed cells straight from the list's
 * data source. ChoiceCounter stands for the list's delegate and PickingForm for any form that
 * takes an address, so choose mode is checked on more than the points order form.
 */
#include <gtest/gtest.h>

#include "account/AddressTableViewCell.h"
#include "account/AddressTest.h"
#include "checkout/ScoreSubmitOrderViewController.h"
#include "model/AddressInfo.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "shell/AddressChoosingForm.h"
#include "shell/MoreButton.h"

using namespace platform;
using namespace quorvi;

namespace {

class AddressListViewControllerTest : public AddressTest {
  protected:
    // A missing addressid shows as "?", so it stands out in a compared list.
    static std::vector<std::string> ids(const AddressListViewController& list) {
        std::vector<std::string> shown;
        for (const auto& info : list.listArray) shown.push_back(info->addressid.value_or("?"));
        return shown;
    }
    static int rows(AddressListViewController& list) {
        // Asks the data source directly, so the count includes any more row or notice row the list
        // adds.
        return list.numberOfRowsInSection(*list.tableView(), 0);
    }
    // Null when the row holds no AddressTableViewCell, as the more row does not.
    std::shared_ptr<AddressTableViewCell> cell(AddressListViewController& list, int row) {
        return std::dynamic_pointer_cast<AddressTableViewCell>(
            list.tableView()->cellForRowAtIndexPath(IndexPath{0, row}));
    }
};

// A delegate that counts what the list tells it.
class ChoiceCounter : public AddressListViewDelegate {
  public:
    void addressListViewDidSelectRowAtIndexPath() override { ++told; }
    int told = 0;
};

// Any form that picks its address from the list, not only the points order form.
class PickingForm : public ViewController, public AddressChoosingForm {
    PLATFORM_CLASS(PickingForm)

  public:
    // Only AddressChoosingForm is implemented; the second choose-mode test shows the list finds
    // this form below a plain view controller.
    void setAddressInfo(std::shared_ptr<AddressInfo> info) override { picked = std::move(info); }
    std::shared_ptr<AddressInfo> picked;
};

TEST_F(AddressListViewControllerTest, LayoutsBind) {
    EXPECT_EQ(LayoutResource::checkAll(), std::vector<std::string>{});
}

TEST_F(AddressListViewControllerTest, AppearingAsksForTheFirstPageOfTheCustomersAddresses) {
    server.answerJson(kList, page(1, 2, false));
    auto list = openList();

    // Appearing asks page 1 of 10 with status -2 for the logged-in customer, and the version goes
    // with it.
    const Json expected = {{"customerid", "5021"},
                           {"status", "-2"},
                           {"pagesize", "10"},
                           {"pageindex", "1"},
                           {"version", "1.0.0"}};
    EXPECT_EQ(lastSent(kList), expected);
    EXPECT_EQ(ids(*list), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(rows(*list), 2) << "no more row without more pages";
    EXPECT_EQ(list->heightForRowAtIndexPath(*list->tableView(), {0, 0}), 100);
    auto first = cell(*list, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nameLabel->text(), "收货人1");
    EXPECT_EQ(first->telLabel->text(), "13838370001");
    EXPECT_EQ(first->addressLabel->text(), "河南省郑州市金水区花园路1号");
    EXPECT_FALSE(list->isLoading());
    EXPECT_FALSE(shows("progress"));
}

TEST_F(AddressListViewControllerTest, ACustomerWithoutAddressesSeesOneNoticeRow) {
    // Even when the answer says there are more pages, an empty first page shows only the notice
    // row.
    server.answerJson(kList, page(1, 0, true));
    auto list = openList();
    EXPECT_EQ(rows(*list), 1) << "no more row either";
    auto row = list->tableView()->cellForRowAtIndexPath(IndexPath{0, 0});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->reuseIdentifier(), "IntroduceCell");
    EXPECT_EQ(row->textLabel()->text(), "没有相关信息");
    EXPECT_EQ(row->selectionStyle(), TableViewCellSelectionStyle::None);
}

TEST_F(AddressListViewControllerTest, EachPageReplacesTheRowsAndPullingDownShowsPageOneAgain) {
    server.answerJson(kList, page(1, 10, true));
    auto list = openList();
    // Ten addresses with more pages add the more row at index 10.
    ASSERT_EQ(rows(*list), 11) << "ten addresses and the more row";

    server.answerJson(kList, page(11, 3, false));
    // Scrolling row 10 into view is what brings the more button up to be tapped.
    list->tableView()->scrollToRowAtIndexPath({0, 10}, TableViewScrollPosition::Bottom, false);
    driver().tap(By::text(MoreButton::kTitle));
    waitForRequests(kList, 2);
    EXPECT_EQ(lastSent(kList)["pageindex"], "2");
    EXPECT_EQ(ids(*list), (std::vector<std::string>{"11", "12", "13"})) << "page 2 in place of page 1";
    EXPECT_EQ(rows(*list), 3);

    server.answerJson(kList, page(1, 10, true));
    list->tableView()->setContentOffset({0, 0});
    // Pulling down 70 past the top asks page 1 again and sets listPage back to 1.
    list->tableView()->dragTo({0, -70});
    waitForRequests(kList, 3);
    EXPECT_EQ(lastSent(kList)["pageindex"], "1");
    EXPECT_EQ(list->listPage, 1);
    EXPECT_EQ(ids(*list).front(), "1");
}

TEST_F(AddressListViewControllerTest, ARefusedOrFailedPageKeepsTheRowsAndTheNextMoreAsksThatPageAgain) {
    server.answerJson(kList, page(1, 10, true));
    auto list = openList();
    list->tableView()->scrollToRowAtIndexPath({0, 10}, TableViewScrollPosition::Bottom, false);
    ASSERT_TRUE(list->moreButton);

    struct Case {
        std::string name;
        Json answer;
    };
    // The null Json case stands for a network failure; neither it nor a refusal advances listPage,
    // so the next more asks page 2 again.
    for (const Case& c : {Case{"refused", refusal("忙")}, Case{"not JSON", Json()}}) {
        SCOPED_TRACE(c.name);
        if (c.answer.is_null())
            server.answer(kList, networkFailure());
        else
            server.answerJson(kList, c.answer);
        const size_t before = server.requests(kList).size();
        driver().tap(By::text(MoreButton::kTitle));
        EXPECT_TRUE(list->isLoading());
        waitForRequests(kList, before + 1);
        EXPECT_EQ(lastSent(kList)["pageindex"], "2") << "the page refused before is asked again";
        EXPECT_EQ(list->listPage, 1);
        EXPECT_EQ(ids(*list).size(), 10u) << "rows kept";
        EXPECT_FALSE(list->isLoading());
        EXPECT_TRUE(list->moreButton->isEnabled()) << "the spinner stopped";
        EXPECT_FALSE(shows("progress"));
    }

    // A drag far past the end loads more, and only the list's own more button counts as a sender.
    server.answerJson(kList, page(11, 10, true));
    // A button other than the list's moreButton is ignored, so the request count stays at 3.
    Button stranger;
    list->loadMore(stranger);
    settle();
    EXPECT_EQ(server.requests(kList).size(), 3u);
    // end is the offset where the last row meets the bottom edge; content 1144 high in bounds 460
    // high gives 684, and dragging 70 past it loads the next page.
    const double end = list->tableView()->contentSize().height - list->tableView()->bounds().height();
    list->tableView()->dragTo({0, end + 70});
    waitForRequests(kList, 4);
    EXPECT_EQ(lastSent(kList)["pageindex"], "2");
    EXPECT_EQ(list->listPage, 2);
    EXPECT_EQ(ids(*list).front(), "11");
}

TEST_F(AddressListViewControllerTest, TheDefaultAddressShowsTheMarkerInsteadOfTheSetDefaultButton) {
    Json answer = page(1, 3, false);
    // Only status "2" marks the default; "7" is shown as an ordinary address.
    answer["info"][1]["status"] = "2";
    answer["info"][2]["status"] = "7";
    server.answerJson(kList, answer);
    auto list = openList();
    const struct {
        int row;
        bool marker;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto row = cell(*list, c.row);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->leftSignLabel->isHidden(), !c.marker);
        // The default's set-default button is made transparent rather than removed, and only two
        // of the three are found.
        EXPECT_EQ(row->setAddressBtn->alpha(), c.marker ? 0 : 1);
    }
    EXPECT_EQ(driver().findAll(By::text("设为默认").ofClass("Button")).size(), 2u)
        << "the default's button can be neither seen nor tapped";
}

TEST_F(AddressListViewControllerTest, SettingTheDefaultSendsTheAddressAndReloadsPageOne) {
    server.answerJson(kList, page(1, 3, false));
    auto list = openList();
    server.answerJson(kSave, done());
    driver().tap(By::text("设为默认").ofClass("Button").at(1));
    EXPECT_TRUE(shows("progress \"正在提交\""));
    waitForRequests(kSave, 1);
    // Setting a default sends just the id, the customer and status 2, then reloads page 1.
    const Json expected = {{"addressid", "2"}, {"customerid", "5021"}, {"status", "2"}, {"version", "1.0.0"}};
    EXPECT_EQ(lastSent(kSave), expected);
    EXPECT_TRUE(shows("toast \"设置成功\""));
    waitForRequests(kList, 2);
    EXPECT_EQ(lastSent(kList)["pageindex"], "1");

    // A refusal shows nothing and leaves the rows.
    server.answerJson(kSave, refusal("不能设置"));
    // 1.5 s lets the success toast go before the refused attempt.
    advance(1.5);
    driver().tap(By::text("设为默认").ofClass("Button").at(0));
    waitForRequests(kSave, 2);
    EXPECT_FALSE(shows("toast"));
    EXPECT_FALSE(shows("progress"));
    EXPECT_EQ(server.requests(kList).size(), 2u);
    EXPECT_EQ(ids(*list).size(), 3u);
}

TEST_F(AddressListViewControllerTest, DeletingAsksFirstThenSendsEveryFieldOfTheAddress) {
    server.answerJson(kList, page(1, 2, false));
    auto list = openList();
    driver().tap(By::text("删除").ofClass("Button").at(1));
    auto alerts = PopupRegistry::alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title(), "提醒");
    EXPECT_EQ(alerts[0]->message(), "您确定要删除该地址?");
    driver().tapAlertButton("取消");
    advance(0.5);
    settle();
    EXPECT_TRUE(server.requests(kSave).empty()) << "cancelling sends nothing";

    server.answerJson(kSave, done());
    driver().tap(By::text("删除").ofClass("Button").at(1));
    driver().tapAlertButton("删除");
    EXPECT_TRUE(list->isLoading());
    EXPECT_TRUE(shows("progress \"加载中..\""));
    waitForRequests(kSave, 1);
    // Every field of the row's address goes out with status -1, the same shape the edit form's
    // delete sends.
    const Json expected = {{"addressid", "2"},
                           {"customerid", "5021"},
                           {"buyname", "收货人2"},
                           {"buytel", "13838370002"},
                           {"provincecode", "122"},
                           {"citycode", "122001"},
                           {"districtcode", "12200104"},
                           {"street", ""},
                           {"sendaddr", "河南省郑州市金水区花园路2号"},
                           {"zipcode", "450008"},
                           {"status", "-1"},
                           {"version", "1.0.0"}};
    EXPECT_EQ(lastSent(kSave), expected);
    EXPECT_TRUE(shows("toast \"地址删除成功\""));
    EXPECT_FALSE(list->isLoading());

    // The reload is held unanswered so isLoading can be seen true while it is pending; respondJson
    // then answers that held request.
    server.hold(kList);
    advance(0.9);
    settle();
    // The reload starts one second after the delete answer: none at 0.9 s, one by 1.0 s.
    EXPECT_EQ(server.requests(kList).size(), 1u) << "the reload waits a second";
    advance(0.1);
    ASSERT_TRUE(pumpUntil([&] { return server.requests(kList).size() == 2; }));
    EXPECT_TRUE(list->isLoading());
    server.respondJson(server.lastRequest(kList)->index, page(1, 1, false));
    settle();
    EXPECT_EQ(ids(*list), std::vector<std::string>{"1"});
}

TEST_F(AddressListViewControllerTest, ADeleteThatFailsKeepsTheRowsAndSaysWhy) {
    // A field the list answer lacked still goes, as an empty text.
    Json answer = page(1, 2, false);
    answer["info"][0].erase("zipcode");
    answer["info"][0]["buytel"] = nullptr;
    server.answerJson(kList, answer);
    auto list = openList();

    struct Case {
        std::string name;
        HarnessAnswer answer;
        std::string toast;
    };
    // A result of "true" is not taken as done; its notice is shown like a refusal's.
    const Case cases[] = {
        {"refused", HarnessAnswer{200, "application/json", refusal("地址已被使用").dump(), {}, std::nullopt},
         "地址已被使用"},
        {"result true", HarnessAnswer{200, "application/json", R"({"result":"true","notice":"未删除"})", {}, std::nullopt},
         "未删除"},
        {"network", networkFailure(), "网络加载失败"},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(kSave, c.answer);
        driver().tap(By::text("删除").ofClass("Button").at(0));
        driver().tapAlertButton("删除");
        waitForRequests(kSave, ++sent);
        EXPECT_TRUE(shows("toast \"" + c.toast + "\"")) << driver().screenText();
        EXPECT_FALSE(shows("progress"));
        EXPECT_FALSE(list->isLoading());
        // 3 s covers the toast and the one-second reload delay, and the request count then shows
        // no reload followed.
        advance(3);
        EXPECT_EQ(ids(*list).size(), 2u);
        settle();
        EXPECT_EQ(server.requests(kList).size(), 1u);
    }
    const Json sentFields = lastSent(kSave);
    // The erased zipcode and the null buytel both go out as empty text.
    EXPECT_EQ(sentFields["zipcode"], "");
    EXPECT_EQ(sentFields["buytel"], "");
}

TEST_F(AddressListViewControllerTest, InChooseModeATapHandsTheAddressToThePointsOrderForm) {
    launchLoggedIn();
    auto form = std::make_shared<ScoreSubmitOrderViewController>();
    auto counter = std::make_shared<ChoiceCounter>();
    shell()->pushViewController(form, false);
    server.answerJson(kList, page(1, 10, true));
    auto list = openList(AddressListViewController::kChooseMode);
    list->delegate = counter;
    // Rows are selectable in choose mode; the manager (mode 0) shows them with no selection style.
    EXPECT_NE(cell(*list, 0)->selectionStyle(), TableViewCellSelectionStyle::None);

    // Selecting the more row tells the delegate nothing.
    list->didSelectRowAtIndexPath(*list->tableView(), {0, 10});  // the more row
    EXPECT_EQ(counter->told, 0);
    driver().chooseRow(IndexPath{0, 2});
    advance(0.35);
    // The tapped row's address reaches the form's addressInfo, the delegate is told once and only
    // the list is popped.
    ASSERT_TRUE(form->addressInfo);
    EXPECT_EQ(form->addressInfo->addressid, "3");
    EXPECT_EQ(counter->told, 1);
    EXPECT_EQ(shell()->topViewController(), form);
}

TEST_F(AddressListViewControllerTest, InChooseModeATapHandsTheAddressToWhicheverFormBelowPicksOne) {
    launchLoggedIn();
    auto form = std::make_shared<PickingForm>();
    shell()->pushViewController(form, false);
    // The plain controller takes no address, so the list skips it for the PickingForm under it yet
    // pops only itself.
    auto between = std::make_shared<ViewController>();  // not a form: passed over
    shell()->pushViewController(between, false);
    server.answerJson(kList, page(1, 3, false));
    auto counter = std::make_shared<ChoiceCounter>();
    auto list = openList(AddressListViewController::kChooseMode);
    list->delegate = counter;

    driver().chooseRow(IndexPath{0, 1});
    advance(0.35);
    ASSERT_TRUE(form->picked);
    EXPECT_EQ(form->picked->addressid, "2");
    EXPECT_EQ(counter->told, 1);
    EXPECT_EQ(shell()->topViewController(), between) << "only the list goes";
}

TEST_F(AddressListViewControllerTest, AChooserWithoutAnOrderFormAndTheManagerIgnoreTaps) {
    // Choose mode with no picking form below, and mode 0, both ignore a selection: no delegate
    // call and no pop.
    for (int mode : {AddressListViewController::kChooseMode, 0}) {
        SCOPED_TRACE(mode);
        server.answerJson(kList, page(1, 2, false));
        auto counter = std::make_shared<ChoiceCounter>();
        auto list = openList(mode);
        list->delegate = counter;
        if (mode == 0) {
            EXPECT_EQ(cell(*list, 0)->selectionStyle(), TableViewCellSelectionStyle::None);
        }
        list->didSelectRowAtIndexPath(*list->tableView(), {0, 1});
        advance(0.35);
        EXPECT_EQ(counter->told, 0);
        EXPECT_EQ(shell()->topViewController(), list);
        // Popped without animation so the next mode's list opens on the same shell straight away.
        shell()->popViewControllerAnimated(false);
    }
}

TEST_F(AddressListViewControllerTest, AddAndEditOpenTheFormAndComingBackReloadsPageOne) {
    server.answerJson(kList, page(1, 2, false));
    auto list = openList();

    driver().tap(By::text("编辑").ofClass("Button").at(1));
    advance(0.35);
    auto edit = driver().topScreen<AddAddressViewController>();
    EXPECT_EQ(edit->fromWhich, AddAddressViewController::kEdit);
    // The edit form holds the very AddressInfo the row holds, compared as pointers.
    EXPECT_EQ(edit->infos, list->listArray[1]);
    edit->backAction();
    advance(0.35);
    // Coming back from either form asks page 1 again.
    waitForRequests(kList, 2);

    driver().tap(By::text("新增收货地址"));
    advance(0.35);
    auto add = driver().topScreen<AddAddressViewController>();
    EXPECT_EQ(add->fromWhich, AddAddressViewController::kAdd);
    EXPECT_FALSE(add->infos);
    add->backAction();
    advance(0.35);
    waitForRequests(kList, 3);
    EXPECT_EQ(lastSent(kList)["pageindex"], "1");

    // The list's own back button leaves it.
    driver().tap(By::text("返回"));
    advance(0.35);
    EXPECT_NE(shell()->topViewController(), list);
}

}  // namespace
