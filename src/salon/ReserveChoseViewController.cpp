/*
 * Runs the booking screen for one salon. Three side tabs switch the main panel between a time
 * grid, a product list and a stylist list, and a submit button turns the choices into an order. On
 * load it sends the stylist request and the product request. The product answer supplies the
 * server day, so the time grid is built and rearranged there and the product panel is shown.
 * Product and stylist panels are built the first time they are shown with data. Submitting checks
 * day, slot, products and stylist in turn, keeps one order out at a time, and on success opens the
 * payment screen with the chosen items and the exact total in fen.
 */
#include "salon/ReserveChoseViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "model/ReserveHairManListInfo.h"
#include "model/ReserveProductInfo.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayerShadow.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "salon/HairManView.h"
#include "salon/ProductIndexQuery.h"
#include "salon/ProductTableViewCell.h"
#include "salon/ReserveBookingGrid.h"
#include "salon/ReserveDateTab.h"
#include "salon/UIButtonNoHight.h"
#include "service/LocalCalendar.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/LoginPrompt.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "shell/routes/HomeSearchRoute.h"
#include "shell/routes/ReserveChooseTypeRoute.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr double kChoseTabWidth = 45;
constexpr double kChoseTabHeight = 35;

std::string choseWithoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

// Base bindings come first, then the outlet and action names the layout at the bottom of this file
// uses.
void ReserveChoseViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using S = ReserveChoseViewController;
    b.outlet("mainView", &S::mainView)
        .outlet("naviTitleLabel", &S::naviTitleLabel)
        .outlet("selectCountAndPrice", &S::selectCountAndPrice)
        .outlet("reserveTimeBtn", &S::reserveTimeBtn)
        .outlet("reserveProduceBtn", &S::reserveProduceBtn)
        .outlet("reserveManBtn", &S::reserveManBtn)
        .action("reserveTime:", &S::reserveTime)
        .action("reserveProduce:", &S::reserveProduce)
        .action("reserveMan:", &S::reserveMan)
        .action("commitReserve:", &S::commitReserve)
        .action("searchAction:", &S::searchAction);
}

void ReserveChoseViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // A title set before loading is kept; only an empty one is replaced.
    if (naviTitle.empty()) naviTitle = "预约服务";
    // highlight walks this list and matches buttons by the tags 1 to 3 the layout gives them.
    leftBtnArray = {reserveTimeBtn, reserveProduceBtn, reserveManBtn};
    selectedProducts.clear();
    ReserveBookingGrid::Parameters layout;
    // These slot numbers must agree with buildTimePanel, which lays out four 51 x 30 slots per row
    // again; 24 slots give 9:00 to 20:30.
    layout.slotCount = 24;
    layout.slotsPerRow = 4;
    layout.slotSize = Size{51, 30};
    // The grid's panel fills mainView, so its slots are placed in mainView's own coordinates.
    layout.panel = mainView->bounds();
    layout.tabSize = Size{kChoseTabWidth, kChoseTabHeight};
    layout.tabPrefix = "";
    // The grid must exist before loadProducts, whose answer builds it onto mainView.
    grid = std::make_shared<ReserveBookingGrid>(layout);
    LayerShadow::set(*mainView, LayerShadow{.color = Color::black(), .offset = {0, 5}, .opacity = 0.7, .radius = 3});
    naviTitleLabel->setText(naviTitle);
    // Both requests go out together, and their answers may arrive in either order.
    loadStylists();
    loadProducts();
    // Below the status bar everything but the title bar moves down.
    for (const auto& subview : view()->subviews())
        if (subview->tag() != kTitleBarTag) fitBelowStatusBar(nullptr, subview.get(), false);
}

void ReserveChoseViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The overlay is hidden again in viewDidAppear, in the product answer or its failure, and
    // whenever a panel changes.
    showLoadingViewWithMessage(std::nullopt);
}

void ReserveChoseViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    hideLoadingView();
}

void ReserveChoseViewController::loadStylists() {
    Json parameters = Json::object();
    // An unreadable stylist answer leaves an empty list, so the stylist panel then only shows its
    // empty toast.
    parameters["partnerid"] = partnerId;
    auto self = sharedAs<ReserveChoseViewController>();
    // The strong capture keeps the screen alive until the answer comes.
    ScreenRequest::send(*this, kStylistsAction, parameters,
                        ScreenRequest::Style{.overlayText = "加载中...",
                                             .rule = AnswerRule::AcceptedAnswer,
                                             .refusal = ScreenRequest::RefusalNotice::None,
                                             .failure = ScreenRequest::FailureNotice::None},
                        [self](const Json& answer) { self->manArray = ReserveHairManListInfo::hairManArray(answer).value_or(decltype(self->manArray){}); });
}

void ReserveChoseViewController::loadProducts() {
    // Product type "0", first page only: at most the ten products of one page.
    Json parameters = ProductIndexQuery::parameters(partnerId, "0", 1);
    auto self = sharedAs<ReserveChoseViewController>();
    ScreenRequest::send(
        *this, kProductsAction, parameters,
        ScreenRequest::Style{.overlayText = std::nullopt,
                             .rule = AnswerRule::AcceptedAnswer,
                             .refusal = ScreenRequest::RefusalNotice::None,
                             .failure = ScreenRequest::FailureNotice::None},
        [self](const Json& answer) {
            // An unreadable server time falls back to the device's now.
            const std::string text = answer.contains("servicetime") && answer["servicetime"].is_string()
                                         ? answer["servicetime"].get<std::string>()
                                         : "";
            const double day = LocalCalendar::parse(text, true).value_or(LocalCalendar::now());
            // The grid is built on mainView with the server's day, then moved into place by
            // buildTimePanel.
            self->grid->initTimeView(self->mainView, day);
            self->buildTimePanel();
            // Set before reserveProduce, since building the product panel reads productArray.
            self->productArray = ReserveProductInfo::productArray(answer).value_or(decltype(self->productArray){});
            // Opens the product panel first; the button argument is ignored.
            self->reserveProduce(*self->reserveProduceBtn);
            self->hideLoadingView();
        },
        {}, [self] { self->hideLoadingView(); });
}

// The grid's tabs move above the panel in a row; its slots get the afternoon gap.
void ReserveChoseViewController::buildTimePanel() {
    const Rect panel = mainView->frame();
    // Five tabs with six equal gaps: (250 - 5 x 45) / 6, about 4.17 points for the layout's panel.
    const double tabGap = (panel.width() - 5 * kChoseTabWidth) / 6;
    for (size_t i = 0; i < grid->dateTabArray.size(); ++i) {
        const auto& tab = grid->dateTabArray[i];
        // Taken out of mainView and put in the screen's view, one tab height above the panel.
        tab->removeFromSuperview();
        tab->setFrame(Rect{panel.origin.x + tabGap + (kChoseTabWidth + tabGap) * static_cast<double>(i),
                           panel.origin.y - kChoseTabHeight, kChoseTabWidth, kChoseTabHeight});
        tab->setHidden(currentPanel != kTimePanel);
        view()->addSubview(tab);
    }
    // The same gap rule as the grid with four 51-point slots: (250 - 204) / 5 = 9.2.
    const double gap = (panel.width() - 4 * 51) / 5;
    const auto slots = grid->slotButtons();
    for (size_t i = 0; i < slots.size(); ++i) {
        const int row = static_cast<int>(i) / 4;
        const int column = static_cast<int>(i) % 4;
        // Every row starts 20 points down. Rows 0 to 2 hold 9:00 to 14:30, and from row 3, which
        // starts at 15:00, each row sits a further 20 points lower.
        slots[i]->setFrame(Rect{gap + (51 + gap) * column, gap + (30 + gap) * row + 20 + (row >= 3 ? 20 : 0), 51, 30});
    }
    // The panel shows only if the time tab is already current.
    grid->timeView->setAlpha(currentPanel == kTimePanel ? 1 : 0);
}

// The chosen tab casts a shadow; the others keep theirs but in a clear colour.
void ReserveChoseViewController::highlight(int tag) {
    for (const auto& button : leftBtnArray) {
        // Tags 1, 2 and 3 are time, product and stylist, as the layout sets them.
        const bool chosen = button->tag() == tag;
        button->setSelected(chosen);
        // A button without a shadow starts from a default one, so every unchosen button ends with
        // a clear-coloured shadow.
        LayerShadow shadow = LayerShadow::of(*button).value_or(LayerShadow{});
        if (chosen) shadow = LayerShadow{.color = Color::black(), .offset = {0, 2}, .opacity = 0.7, .radius = 3};
        else shadow.color = Color::clear();
        LayerShadow::set(*button, shadow);
    }
}

void ReserveChoseViewController::reserveTime(View&) {
    highlight(1);
    showPanel(kTimePanel);
}

void ReserveChoseViewController::reserveProduce(View&) {
    highlight(2);
    showPanel(kProductPanel);
}

void ReserveChoseViewController::reserveMan(View&) {
    highlight(3);
    showPanel(kManPanel);
}

void ReserveChoseViewController::showPanel(int panel) {
    // Asking for the same panel again does nothing, so the toast is not repeated.
    if (panel == currentPanel) return;
    currentPanel = panel;
    // Every panel in mainView, the grid's panel included, is hidden by alpha before one is shown.
    for (const auto& each : mainView->subviews()) each->setAlpha(0);
    hideLoadingView();
    if (grid)
        for (const auto& tab : grid->dateTabArray) tab->setHidden(panel != kTimePanel);
    if (panel == kTimePanel) {
        showToast("请选择预约时间");
        if (grid && grid->timeView) grid->timeView->setAlpha(1);
    } else if (panel == kProductPanel) {
        showToast("请选择预约类型");
        // Built only on the first visit; an empty list leaves it unbuilt, so each later visit
        // tries again.
        if (productView) productView->setAlpha(1);
        else buildProductPanel();
    } else {
        showToast("请选择预约美发师");
        if (manView) manView->setAlpha(1);
        else buildManPanel();
    }
}

void ReserveChoseViewController::buildProductPanel() {
    // With no products the toast shows and nothing is built, so productView stays null.
    if (productArray.empty()) {
        showToast("暂无产品,敬请期待!");
        return;
    }
    productView = std::make_shared<ScrollView>(mainView->bounds());
    mainView->addSubview(productView);
    productRows.clear();
    std::weak_ptr<ReserveChoseViewController> weak = sharedAs<ReserveChoseViewController>();
    double bottom = 0;
    for (size_t i = 0; i < productArray.size(); ++i) {
        // Each row is a fresh cell from its layout, placed by record index, so a record whose cell
        // fails to load leaves its place empty.
        auto row = LayoutResource::loadFirst<ProductTableViewCell>(ProductTableViewCell::kIdentifier);
        if (!row) continue;
        row->setInfo(productArray[i]);
        row->setFrame(Rect{0, ProductTableViewCell::kRowHeight * static_cast<double>(i),
                           ProductTableViewCell::kRowWidth, ProductTableViewCell::kRowHeight});
        row->setUserInteractionEnabled(true);
        // A weak capture, so the rows' recognizers do not keep the screen alive; the tapped view
        // identifies the row.
        row->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(weak, [weak](GestureRecognizer& tap) {
            auto self = weak.lock();
            if (self && tap.view()) self->ChoseProduct(*tap.view());
        }));
        productView->addSubview(row);
        productRows.push_back(row);
        bottom = row->frame().maxY();
    }
    // Scrolling height is set only when the rows run past the panel.
    if (bottom > mainView->frame().height()) productView->setContentSize(Size{0, bottom});
}

void ReserveChoseViewController::buildManPanel() {
    if (manArray.empty()) {
        showToast("暂无美发师,敬请期待!");
        return;
    }
    manView = std::make_shared<ScrollView>(mainView->bounds());
    mainView->addSubview(manView);
    manTiles.clear();
    std::weak_ptr<ReserveChoseViewController> weak = sharedAs<ReserveChoseViewController>();
    const double width = HairManView::kTileWidth;
    const double height = HairManView::kTileHeight;
    // Two columns with three equal gaps.
    const double gap = (mainView->frame().width() - 2 * width) / 3;
    double bottom = 0;
    for (size_t i = 0; i < manArray.size(); ++i) {
        auto tile = LayoutResource::loadFirst<HairManView>(HairManView::kLayoutName);
        if (!tile) continue;
        tile->setInfo(manArray[i]);
        // Index i goes to column i % 2 and row i / 2: the fourth stylist, i = 3, is column 1 of
        // row 1.
        tile->setFrame(Rect{gap + (width + gap) * static_cast<double>(i % 2),
                            gap + (height + gap) * static_cast<double>(i / 2), width, height});
        tile->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(weak, [weak](GestureRecognizer& tap) {
            auto self = weak.lock();
            if (self && tap.view()) self->choseHairdresser(*tap.view());
        }));
        manView->addSubview(tile);
        manTiles.push_back(tile);
        bottom = tile->frame().maxY();
    }
    if (bottom > mainView->frame().height()) manView->setContentSize(Size{0, bottom});
}

void ReserveChoseViewController::ChoseProduct(View& tapped) {
    auto found = std::find_if(productRows.begin(), productRows.end(),
                              [&tapped](const auto& row) { return row.get() == &tapped; });
    // Taps on views that are not product rows, and rows without a record, are ignored.
    if (found == productRows.end() || !(*found)->info) return;
    ProductTableViewCell& row = **found;
    // The mark is the row's state, and the chosen list below follows it.
    row.setMarked(!row.isMarked());
    const auto& record = row.info;
    // The price text holds whole yuan, so 38.5 becomes "38".
    ChoiceRecord choice{record->productName.value_or(""), std::to_string(record->productId),
                        std::to_string(PayMoney::fenOf(record->priceNow) / 100), record};
    if (row.isMarked()) {
        selectedProducts.push_back(choice);
    } else {
        // The row's own record: a same-named service keeps its choice.
        auto chosen = std::find(selectedProducts.begin(), selectedProducts.end(), choice);
        if (chosen != selectedProducts.end()) selectedProducts.erase(chosen);
    }
    // Totals are rebuilt from the whole list on each tap: prices 38.5 and 20 give 58 yuan shown
    // and 5850 fen kept for payment.
    selectedTotlePrice = 0;
    selectedTotleFen = 0;
    for (const auto& each : selectedProducts) {
        selectedTotlePrice += std::atoi(each.price.c_str());
        selectedTotleFen += PayMoney::fenOf(each.info->priceNow);
    }
    // The label shows the count and the whole-yuan total.
    selectCountAndPrice->setText("已选:" + std::to_string(selectedProducts.size()) + " 共:" +
                                 std::to_string(selectedTotlePrice) + "元");
}

void ReserveChoseViewController::choseHairdresser(View& tapped) {
    auto found = std::find_if(manTiles.begin(), manTiles.end(),
                              [&tapped](const auto& tile) { return tile.get() == &tapped; });
    // Taps outside the tiles, and tiles without a record, are ignored.
    if (found == manTiles.end() || !(*found)->info) return;
    HairManView& tile = **found;
    tile.setMarked(!tile.isMarked());
    // Other tiles are unmarked, so at most one stylist is chosen.
    for (const auto& other : manTiles)
        if (other.get() != &tile) other->setMarked(false);
    if (tile.isMarked()) {
        selectedHairManName = tile.name->text();
        // The stylist id comes from the record's productId field.
        selectedHairManID = std::to_string(tile.info->productId);
    } else {
        // Unmarking clears the choice, which commitReserve then reports as missing.
        selectedHairManName.clear();
        selectedHairManID.clear();
    }
}

void ReserveChoseViewController::searchAction(View&) {
    // Nothing happens if the route cannot make its screen or there is no navigation controller.
    auto screen = Route<HomeSearchRoute>::make({});
    if (!screen) return;
    if (auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

void ReserveChoseViewController::commitReserve(View&) {
    // An order already sent blocks further presses until one of its callbacks runs.
    if (orderInFlight_) return;
    // Without a login the prompt takes over and nothing is sent.
    if (!LoginPrompt::loggedInOrPresent()) return;
    // Checks run in a fixed order and stop at the first missing choice with its own toast: day,
    // slot, products, stylist.
    if (!grid || !grid->dateTabTemp) {
        showToast("请选择预约日期!");
        return;
    }
    // Day, year and week are copied before the slot check, so they are updated even when the press
    // stops there.
    selectedDate = choseWithoutBlanks(grid->dateTabTemp->reserveDate);
    selectedYear = grid->selectedYear;
    selectedWeek = grid->selectedWeek;
    if (!grid->selectedTime) {
        showToast("请选择预约时间");
        return;
    }
    selectedTime = *grid->selectedTime;
    if (selectedProducts.empty()) {
        showToast("您还没有选择产品,请选择!");
        return;
    }
    if (selectedHairManID.empty()) {
        showToast("您还没有选择美发师,请选择!");
        return;
    }
    createOrder();
}

void ReserveChoseViewController::createOrder() {
    auto login = LoginSession::loginInfo();
    std::string products;
    for (const auto& each : selectedProducts) {
        if (!products.empty()) products += ",";
        // Ids are joined with commas and no blanks: ids 12 and 7 give "12,7".
        products += choseWithoutBlanks(each.id);
    }
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["isonline"] = "true";
    parameters["productid"] = products;
    parameters["count"] = "1";
    parameters["partnercustomerid"] = selectedHairManID;
    parameters["partnercustomername"] = selectedHairManName;
    // The same form as the grid's contractTime: year, blank-free day, then the slot.
    parameters["contracttime"] = selectedYear + "-" + selectedDate + " " + selectedTime;
    // With no login info or no login name an empty number is sent.
    parameters["msisdn"] = login ? login->loginName.value_or("") : "";
    auto self = sharedAs<ReserveChoseViewController>();
    // Another request's answer may take the overlay away: a press while the order is out sends
    // nothing more.
    orderInFlight_ = true;
    ScreenRequest::send(
        *this, kOrderAction, parameters,
        ScreenRequest::Style{.overlayText = "正在提交...",
                             .rule = AnswerRule::ResultNonZero,
                             .refusal = ScreenRequest::RefusalNotice::None,
                             .failure = ScreenRequest::FailureNotice::None},
        [self](const Json& answer) {
            self->orderInFlight_ = false;
            // An order id sent as text counts; an answer naming no order has nothing to pay.
            const int created = readInt(answer, "orderid");
            // Zero or a negative id is treated as failure, and the screen stays where it is.
            if (created <= 0) {
                self->showToast("订单提交失败,请重试!");
                return;
            }
            self->showToast("预约订单提交成功");
            self->orderId = created;
            // Stored before moving on, since the payment route is given orderId.
            self->compliteCreateOrderTo();
        },
        [self](const Json&) {
            // Every outcome clears the flag, so the button works again after a refusal or a
            // failure.
            self->orderInFlight_ = false;
            self->showToast("订单提交失败,请重试!");
        },
        [self] {
            self->orderInFlight_ = false;
            self->showToast("提交订单出错,请重新提交订单!");
        });
}

void ReserveChoseViewController::compliteCreateOrderTo() {
    std::vector<ReserveChooseTypeRoute::Item> items;
    // The success screen names what was booked: every chosen service.
    std::string names;
    for (const auto& each : selectedProducts) {
        // Each chosen record goes in as one item.
        items.emplace_back(each.info);
        // Names are joined with "、", so two services read as the first name, the mark, then the
        // second.
        names += (names.empty() ? "" : "、") + each.name;
    }
    // Paid whole: the exact sum of the chosen prices, not the whole yuan shown.
    auto payment = Route<ReserveChooseTypeRoute>::make({.name = naviTitle,
                                                        .time = selectedDate + " " + selectedWeek + " " + selectedTime,
                                                        .hairdresser = selectedHairManName,
                                                        .orderId = orderId,
                                                        .items = std::move(items),
                                                        .productName = names,
                                                        .totalFen = selectedTotleFen});
    // No payment screen means nothing is pushed.
    if (!payment) return;
    auto delegate = AppDelegate::shared();
    // Pushed on the app's navigation controller rather than this screen's own.
    if (delegate && delegate->navigationController()) delegate->navigationController()->pushViewController(payment, true);
}

// Title bar, the five-day row above the main panel, the side tabs left of it, the count and
// price, the submit button.
PLATFORM_LAYOUT(ReserveChoseViewController, "ReserveChoseViewController", b) {
    // The screen root from the shared layout; the title bar is added to it last, so it covers
    // everything added before it.
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar("", &back);
    // This tag is how viewDidLoad leaves the bar out of the status-bar shift.
    bar->setTag(ReserveChoseViewController::kTitleBarTag);
    b.action(back, "backAction:");
    auto title = std::make_shared<Label>(Rect{60, 12, 200, 20});
    title->setTextColor(Color::white());
    title->setTextAlignment(TextAlignment::Center);
    bar->addSubview(title);
    b.outlet("naviTitleLabel", title);
    auto search = std::make_shared<Button>(Rect{270, 0, 44, 44});
    search->setImage(Image::named("nav_search.png"));
    search->setAccessibilityIdentifier("searchButton");
    bar->addSubview(search);
    b.action(search, "searchAction:");
    // The main panel is 250 wide, and buildTimePanel and buildManPanel take their gap sums from
    // its frame.
    auto panel = std::make_shared<View>(Rect{65, 100, 250, 360});
    root->addSubview(panel);
    b.outlet("mainView", panel);
    const char* names[] = {"时间", "项目", "美发师"};
    const char* outlets[] = {"reserveTimeBtn", "reserveProduceBtn", "reserveManBtn"};
    const char* actions[] = {"reserveTime:", "reserveProduce:", "reserveMan:"};
    for (int i = 0; i < 3; ++i) {
        // Side tabs stack 50 points apart left of the panel; their tags 1 to 3 are what highlight
        // compares.
        auto tab = std::make_shared<UIButtonNoHight>(Rect{5, 100 + 50.0 * i, 55, 44});
        tab->setTitle(names[i], ControlState::Normal);
        tab->setTitleColor(Color::black());
        tab->setTag(i + 1);
        root->addSubview(tab);
        b.outlet(outlets[i], tab);
        b.action(tab, actions[i]);
    }
    auto count = std::make_shared<Label>(Rect{10, 475, 190, 30});
    // Starting text, replaced on every product tap.
    count->setText("已选:0 共:0元");
    root->addSubview(count);
    b.outlet("selectCountAndPrice", count);
    auto submit = std::make_shared<Button>(Rect{210, 475, 100, 34});
    submit->setTitle("确认预约", ControlState::Normal);
    root->addSubview(submit);
    b.action(submit, "commitReserve:");
    root->addSubview(bar);
}

}  // namespace quorvi
