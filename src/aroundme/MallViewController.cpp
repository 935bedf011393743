/*
 * Turns the Around me list into the mall list by overriding AroundMeViewController's hooks: the
 * sort entries, the request parameters of each part, the empty-list message, the salon-page test
 * and the parameters handed to the map. keepParameters and mapParameters share params, so the map
 * gets the parameters of the last request, whichever part made it. viewDidLoad runs the base load
 * before initPickViewLabel. The layout puts the part buttons, their underline, the title, search
 * and map into the title bar, with the filter bar and table below it.
 */
#include "aroundme/MallViewController.h"

#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "model/SortInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/PullDownBar.h"
#include "shell/TitleBar.h"

using namespace platform;

namespace quorvi {

void MallViewController::bindings(LayoutBindings& b) {
    AroundMeViewController::bindings(b);
}

void MallViewController::viewDidLoad() {
    AroundMeViewController::viewDidLoad();
    initPickViewLabel();
}

void MallViewController::initSort() {
    // Four label and code pairs. The first label is the same text the layout gives the filter bar
    // as its starting title.
    sortArray = {
        std::make_shared<SortInfo>("离我最近", "5"),
        std::make_shared<SortInfo>("卖的最多", "2"),
        std::make_shared<SortInfo>("智能推荐", "0"),
        std::make_shared<SortInfo>("积分最低", "11"),
    };
}

void MallViewController::backClick(Button&) {
    // Without a navigation controller, the tap does nothing.
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

Json MallViewController::merchantParameters(int32_t page) {
    Json p = AroundMeViewController::merchantParameters(page);
    // A citycode that is missing or empty is sent as "0".
    if (p.value("citycode", "").empty()) p["citycode"] = "0";
    return p;
}

Json MallViewController::dealParameters(int32_t page) {
    Json p = AroundMeViewController::dealParameters(page);
    // Deal requests add source and isshowpoint and drop the citycode that the base added.
    p["source"] = "3";
    p["isshowpoint"] = "true";
    p.erase("citycode");
    return p;
}

std::string MallViewController::emptyToast(int part) const {
    // The merchant part and every other part get slightly different texts.
    return part == kMerchantPart ? "暂无数据~~" : "暂无数据~";
}

bool MallViewController::opensSalonPage(const PartnerInfo& partner) const {
    // A missing subCategoryName reads as "0" and so gives false; only the value 140 opens the
    // salon page.
    return intValueOfText(partner.subCategoryName.value_or("0")) == 140;
}

void MallViewController::keepParameters(int, const Json& parameters) {
    // part is ignored; each request overwrites the last one's parameters.
    params = parameters;
}

Json MallViewController::mapParameters(int) const {
    return params;
}

// The bar (back, the two part buttons with their underline, title, map), the filter bar, the
// table and the dimming layer under the picker.
PLATFORM_LAYOUT(MallViewController, "MallViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    // The table fills from 87 to the bottom of the screen (87 + 481 = 568), under the 44-point
    // title bar and the filter bar.
    auto table = std::make_shared<TableView>(Rect{0, 87, 320, 481});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    root->addSubview(table);
    b.outlet("tableView", table);

    // The filter bar sits at 44, and its drop-down frame is the table's frame.
    PullDownBar::build(b, *root, 44, Rect{0, 87, 320, 481}, true, "离我最近");

    const TitleBar navi = TitleBar::make();
    auto merchants = std::make_shared<Button>(Rect{40, 0, 54, 40});
    merchants->setTitle(std::string("商户"));
    auto deals = std::make_shared<Button>(Rect{94, 0, 54, 40});
    deals->setTitle(std::string("团购"));
    // The 3-point underline sits at y 40, just under the 40-point part buttons, starting at the
    // base's deal-mark position.
    auto mark = std::make_shared<View>(Rect{AroundMeViewController::kDealMark, 40, 34, 3});
    mark->setBackgroundColor(Color::white());
    auto title = std::make_shared<Label>(Rect{160, 0, 60, 44});
    title->setFont(Font::systemFont(18));
    title->setTextColor(Color::white());
    title->setText("商场");
    auto search = std::make_shared<Button>(Rect{226, 7, 40, 30});
    search->setTitle(std::string("搜索"));
    auto map = std::make_shared<Button>(Rect{270, 7, 44, 30});
    map->setTitle(std::string("地图"));
    for (const auto& part : std::vector<std::shared_ptr<View>>{merchants, deals, mark, title, search, map})
        navi.bar->addSubview(part);
    root->addSubview(navi.bar);
    b.outlet("navBgView", navi.bar);
    b.outlet("barView", mark);
    b.outlet("titleLabel", title);
    b.action(navi.back, "backClick:");
    b.action(search, "showSearch:");
    b.action(merchants, "partnerClick:");
    b.action(deals, "groupClick:");
    b.action(map, "showMap:");
}

}  // namespace quorvi
