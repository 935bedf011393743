/*
 * Runs the personal-information screen as a table of eight rows, backed by two parallel lists
 * indexed by the Row enum. viewDidLoad fills titleList and valueList from the login record, and
 * regionText resolves the region from the local database. Tapping a row opens an editor, or the
 * avatar sheet of the cell. The editors come back through writeBack or returnUnchanged, which find
 * this screen on the navigation stack, replace one value and pop back to it. Upload progress from
 * the avatar cell arrives through the cell-delegate methods, and the avatar change is passed on to
 * the weakly held opener.
 */
#include "account/UpdateViewController.h"

#include <cstdio>

#include "account/AreaViewController.h"
#include "account/ChangeNumViewController.h"
#include "account/ChangePsViewController.h"
#include "account/GenderViewController.h"
#include "account/NameViewController.h"
#include "account/UpdateCell.h"
#include "model/CityInfo.h"
#include "model/ConsumerInfo.h"
#include "model/PhoneMask.h"
#include "model/ProvinceInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/DataSource.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenLayout.h"
#include "shell/routes/MyWealthRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Formats with two decimals; for example, 3.5 becomes "3.50". The 64-byte buffer bounds the
// snprintf output.
std::string twoDecimals(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Moves a view vertically and keeps its x position and size. Reused cells need this because avatar
// and plain rows place the same views at different heights.
void placeY(View& view, double y) {
    Rect frame = view.frame();
    frame.origin.y = y;
    view.setFrame(frame);
}

}  // namespace

void UpdateViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &UpdateViewController::navBgView).outlet("mTableView", &UpdateViewController::mTableView);
}

std::string UpdateViewController::sexText(int gender) {
    return gender == 1 ? "女" : "男";
}

std::string UpdateViewController::maskedPhone(const std::string& phone) {
    return PhoneMask::masked(phone);
}

void UpdateViewController::viewDidLoad() {
    // The header and the table are fitted below the status bar before the base class finishes
    // loading the view.
    fitBelowStatusBar(navBgView.get(), mTableView.get(), true);
    BaseViewController::viewDidLoad();
    mTableView->setDataSource(sharedAs<TableViewDataSource>());
    mTableView->setDelegate(sharedAs<TableViewDelegate>());

    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    const std::string phone = login ? login->phonenum.value_or("") : "";
    // The name the customer saved; the login name only stands in until there is one.
    std::string name = login ? login->nickName.value_or("") : "";
    // Empty nicknames fall back to the login name.
    if (name.empty() && login) name = login->loginName.value_or("");
    std::string sex;
    std::string region;
    // Sex and region are filled only when there is a login name; otherwise both rows show empty
    // text.
    if (login && login->loginName) {
        sex = sexText(login->gender);
        region = regionText();
    }
    // The order of both lists must follow the Row enum: titleList[kRegionRow] is "地区" and
    // valueList[kRegionRow] is the region.
    titleList = {"修改头像", "名字", "我的财富币", "我的积分", "修改密码", "修改绑定手机号", "性别", "地区"};
    // Wealth is formatted by PayMoney from its Fen amount, and points by the local two-decimal
    // helper.
    valueList = {"", name, PayMoney::twoDecimals(myWealth), twoDecimals(jiFen), "", maskedPhone(phone), sex, region};
    mTableView->reloadData();
}

// The login record's province and city by name; codes the database does not know fall back to
// the first province and the first city of the province.
std::string UpdateViewController::regionText() {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    auto database = DataSource::sharedInstance();
    // Returns an empty string without a login record or a database, and leaves provinceArray and
    // cityArray as they were.
    if (!login || !database) return "";
    std::string region;
    provinceArray = database->getProvinceArray();
    std::string provinceCode;
    const std::string wantedProvince = login->provinceCode.value_or("");
    std::shared_ptr<ProvinceInfo> province;
    if (!wantedProvince.empty()) {
        for (const auto& candidate : provinceArray) {
            // Both codes go through intValueOfText before comparison, not as raw strings.
            if (intValueOfText(candidate->provinceCode()) == intValueOfText(wantedProvince)) {
                province = candidate;
                break;
            }
        }
    }
    // An empty or unmatched province code falls back to the first province in the database.
    if (!province && !provinceArray.empty()) province = provinceArray.front();
    if (province) {
        region = province->provinceName.value_or("");
        provinceCode = province->provinceCode();
    }
    // Cities are fetched with the province code normalised through intValueOfText and written back
    // as a decimal string.
    cityArray = database->getCityArrayWithProvinceId(std::to_string(intValueOfText(provinceCode)));
    const std::string wantedCity = login->cityCode.value_or("");
    bool matched = false;
    if (!wantedCity.empty()) {
        for (const auto& city : cityArray) {
            if (intValueOfText(city->cityCode().value_or("")) != intValueOfText(wantedCity)) continue;
            // The loop does not stop at the first match, so every city whose code matches appends
            // its name. One match gives, for example, "广东   深圳", with three spaces.
            region += "   " + city->cityName.value_or("");
            matched = true;
        }
    }
    if (!matched && !cityArray.empty()) region += "   " + cityArray.front()->cityName.value_or("");
    return region;
}

// The row count follows titleList, which is empty until viewDidLoad has run.
int UpdateViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(titleList.size());
}

std::optional<double> UpdateViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // Must agree with the layout: the 86-point avatar row puts its line at y 85, and other rows
    // are 45 points with the line at 44.
    return indexPath.row == kAvatarRow ? 86 : 45;
}

std::shared_ptr<TableViewCell> UpdateViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                           const IndexPath& indexPath) {
    auto cell = UpdateCell::dequeue(tableView);
    const auto row = static_cast<size_t>(indexPath.row);
    // Each cell gets this screen as its upload delegate, held weakly by the cell.
    cell->delegate = sharedAs<UpdateCellDelegate>();
    // Out-of-range rows get empty text rather than throwing.
    cell->titleLabel->setText(row < titleList.size() ? titleList[row] : "");
    cell->valueLabel->setText(row < valueList.size() ? valueList[row] : "");
    // Every shown property is reset because the same cell may come from titleRow, which hides the
    // value, or from the other row kind.
    cell->valueLabel->setHidden(false);
    // The points row is the only one that opens nothing.
    cell->imageIcon->setHidden(indexPath.row == kPointsRow);
    cell->setUserInteractionEnabled(true);
    const bool avatar = indexPath.row == kAvatarRow;
    cell->imageHead->setHidden(!avatar);
    placeY(*cell->imageIcon, avatar ? 40 : 16);
    placeY(*cell->titleLabel, avatar ? 36 : 12);
    placeY(*cell->imageLine, avatar ? 85 : 44);
    if (avatar) {
        // With an icon URL, the loader shows the cell's current picture while the picture from the
        // URL loads. Without one, the head is cleared so a reused cell does not show an old
        // picture.
        if (consumerInfo && consumerInfo->iconUrl) {
            WebImageLoader::shared().setImageWithURL(cell->imageHead, *consumerInfo->iconUrl,
                                                     cell->imageHead->image());
        } else {
            cell->imageHead->setImage(nullptr);
        }
        cell->imageHead->setBorderColor(Color::darkGray());
        cell->imageHead->setOpaque(true);
        cell->imageHead->setClipsToBounds(true);
        cell->imageHead->setCornerRadius(4);
    }
    return cell;
}

void UpdateViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    const auto row = static_cast<size_t>(indexPath.row);
    switch (indexPath.row) {
        case kAvatarRow:
            // The avatar sheet opens only if the table returns a visible UpdateCell for the row;
            // otherwise the tap does nothing.
            if (auto cell = std::dynamic_pointer_cast<UpdateCell>(tableView.cellForRowAtIndexPath(indexPath)))
                cell->updateAvatar();
            break;
        case kNameRow: {
            auto editor = std::make_shared<NameViewController>();
            // The name editor starts from the row's current text; valueList.at throws if the list
            // is shorter than the row.
            editor->name = valueList.at(row);
            push(editor);
            break;
        }
        case kWealthRow:
            push(Route<MyWealthRoute>::make({}));
            break;
        case kPasswordRow:
            updatePS();
            break;
        case kPhoneRow:
            updatePhone();
            break;
        case kSexRow: {
            auto editor = std::make_shared<GenderViewController>();
            // The sex editor receives the shown text, "男" or "女", not the numeric code.
            editor->gender = valueList.at(row);
            push(editor);
            break;
        }
        case kRegionRow: {
            auto picker = std::make_shared<AreaViewController>();
            picker->fromWhichVC = AreaViewController::kFromProfile;
            push(picker);
            break;
        }
        // The points row and any other index open nothing.
        default:
            break;
    }
}

void UpdateViewController::updatePS() {
    push(std::make_shared<ChangePsViewController>());
}

void UpdateViewController::updatePhone() {
    push(std::make_shared<ChangeNumViewController>());
}

void UpdateViewController::push(const std::shared_ptr<ViewController>& screen) {
    // Does nothing when the screen is not in a navigation controller.
    if (auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

void UpdateViewController::showCellLoadingViewWithMessage(const std::string& message) {
    showLoadingViewWithMessage(message);
}

void UpdateViewController::hideCellLoadingView() {
    hideLoadingView();
}

void UpdateViewController::updateHeadView() {
    // Passes the finished avatar upload on to the opener if it still exists.
    if (auto opener = updateDelegate.lock()) opener->updateHeadView();
}

namespace {

// Scans from the first controller on the stack and returns the first profile screen found.
std::shared_ptr<UpdateViewController> profileOnStack(NavigationController& navigation) {
    for (const auto& screen : navigation.viewControllers()) {
        if (auto profile = std::dynamic_pointer_cast<UpdateViewController>(screen)) return profile;
    }
    return nullptr;
}

}  // namespace

// Replaces the value in a copy of the list, so an out-of-range row leaves the values unchanged but
// still reloads, notifies and pops. For example, writeBack(nav, kSexRow, "女") changes only the sex
// row.
void UpdateViewController::writeBack(NavigationController& navigation, int row, const std::string& text) {
    auto profile = profileOnStack(navigation);
    if (!profile) {
        navigation.popViewControllerAnimated(true);
        return;
    }
    std::vector<std::string> values = profile->valueList;
    if (row >= 0 && static_cast<size_t>(row) < values.size()) values[static_cast<size_t>(row)] = text;
    profile->setValueList(std::move(values));
    if (profile->mTableView) profile->mTableView->reloadData();
    // The opener is told through updateProfile before the stack pops back to the profile screen.
    if (auto opener = profile->updateDelegate.lock()) opener->updateProfile();
    navigation.popToViewController(profile, true);
}

void UpdateViewController::returnUnchanged(NavigationController& navigation) {
    if (auto profile = profileOnStack(navigation)) {
        navigation.popToViewController(profile, true);
        return;
    }
    navigation.popViewControllerAnimated(true);
}

PLATFORM_LAYOUT(UpdateViewController, "UpdateViewController", b) {
    // Builds a titled list screen whose back button sends "backAction:" and whose table is bound
    // to the mTableView outlet.
    ScreenLayout::list(b, "个人信息", "backAction:", "mTableView");
}

}  // namespace quorvi
