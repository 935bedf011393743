/*
 * Runs the shake screen. A shake or the shake button sends one request for nearby merchants,
 * filtered by the chosen category and price range and excluding the merchant ids already
 * suggested. Each returned merchant fills its own table section. A non-empty answer shows the
 * table and the shake-again button, while an empty or failed answer brings back the shake picture,
 * each with its own sound. Suggested ids are read from user defaults under kExcludeKey on each
 * viewWillAppear and written back after each successful answer. Filters open as FilterView
 * overlays, and the row picked in one comes back through selectItemIndex.
 */
#include "merchants/ShakeMeViewController.h"

#include <cstdio>
#include <iterator>

#include "merchants/PartnerDetailsViewController.h"
#include "merchants/ShakeMePartnerCell.h"
#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/PartnerInfo.h"
#include "model/ProvinceInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/SystemSound.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/Area.h"
#include "service/CategoryManager.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "shell/TitleBar.h"

using namespace platform;

namespace quorvi {

namespace {

// One price filter row: its button text, plus the minimum and maximum average price, which are
// sent as text.
struct PriceRange {
    const char* text;
    const char* min;
    const char* max;
};

// Row positions match priceArray and the filter list: row 2 sends minavgprice "50" and maxavgprice
// "100", and row 0 sends "0" for both.
constexpr PriceRange kPrices[] = {
    {"不限价格", "0", "0"},
    {"小于50元", "0", "50"},
    {"50-100元", "50", "100"},
    {"100元以上", "100", "999999999"},
};

// Formats one double into a 64-byte buffer; here it is used for coordinates with four decimals, so
// 31.23456 gives "31.2346".
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Comma-separated with no trailing comma: {"12", "7"} gives "12,7", and an empty list gives an
// empty string.
std::string joined(const std::vector<std::string>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + ids[i];
    return text;
}

}  // namespace

void ShakeMeViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &ShakeMeViewController::navBgView)
        .outlet("tableView", &ShakeMeViewController::tableView)
        .outlet("shakeButton", &ShakeMeViewController::shakeButton)
        .outlet("shakeMeButton", &ShakeMeViewController::shakeMeButton)
        .outlet("subCategoryButton", &ShakeMeViewController::subCategoryButton)
        .outlet("priceButton", &ShakeMeViewController::priceButton)
        .action<Button>("shakeAction:", &ShakeMeViewController::shakeAction)
        .action("showSubCategoryFilter:", &ShakeMeViewController::showSubCategoryFilter)
        .action("showConsumptionFilter:", &ShakeMeViewController::showConsumptionFilter)
        .action("dismissAction:", &ShakeMeViewController::dismissAction);
}

void ShakeMeViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), tableView.get(), true);
    BaseViewController::viewDidLoad();

    auto self = sharedAs<ShakeMeViewController>();
    // The controller is both data source and delegate, and sharedAs hands the table a shared
    // pointer to this same object.
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    tableView->setHidden(false);
    // The shake-again button stays hidden until a shake finds merchants.
    shakeMeButton->setHidden(true);

    priceArray.clear();
    // Button texts are added in kPrices order, so a filter row index also indexes kPrices in
    // switchPriceWithIndex.
    for (const auto& price : kPrices) priceArray.push_back(price.text);
    auto delegate = AppDelegate::shared();
    auto categories = delegate ? delegate->categoryManager() : nullptr;
    // With no app delegate or no category manager, the category filter is empty.
    subcategoryArray =
        categories ? categories->getCategoryList() : std::vector<std::shared_ptr<CategoryInfo>>{};

    // Sounds are loaded once here and played by shakeAction, shakeSuccess and shakeFailure.
    shakeSound_ = SystemSound::soundWithResource("shake_sound_male", "mp3");
    successSound_ = SystemSound::soundWithResource("shake_match", "mp3");
    failedSound_ = SystemSound::soundWithResource("shake_nomatch", "mp3");
    loading_ = false;
}

void ShakeMeViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Rebuilt from user defaults on each appearance. A stored value that is not an array adds
    // nothing, and entries for which textValue gives nothing are skipped.
    excludeIdArray.clear();
    auto stored = UserDefaults::standardUserDefaults().objectForKey(kExcludeKey);
    if (stored && stored->is_array()) {
        for (const auto& id : *stored) {
            if (auto text = textValue(&id)) excludeIdArray.push_back(*text);
        }
    }
}

void ShakeMeViewController::viewDidAppear(bool) {
    becomeFirstResponder();
}

void ShakeMeViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    resignFirstResponder();
}

bool ShakeMeViewController::becomeFirstResponder() {
    // Records the answer of canBecomeFirstResponder; resignFirstResponder clears the flag and
    // always reports success.
    firstResponder_ = canBecomeFirstResponder();
    return firstResponder_;
}

bool ShakeMeViewController::resignFirstResponder() {
    firstResponder_ = false;
    return true;
}

void ShakeMeViewController::motionBegan(MotionSubtype) {
    QLOG("motion began");
}

void ShakeMeViewController::motionEnded(MotionSubtype motion) {
    // A shake during a request is ignored.
    if (motion == MotionSubtype::Shake && !loading_) shakeAction();
}

void ShakeMeViewController::motionCancelled(MotionSubtype) {
    QLOG("motion cancelled");
}

void ShakeMeViewController::shakeAction(Button&) {
    shakeAction();
}

void ShakeMeViewController::shakeAction() {
    // The request is started before the sound plays. The button path reaches this method without
    // the loading_ check that motionEnded makes.
    loadData();
    shakeSound_->play();
}

void ShakeMeViewController::loadData() {
    // Set first, so motionEnded drops shakes that arrive while the request runs; each of the three
    // answer closures clears it again.
    loading_ = true;

    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    const Location position = TTLocationService::sharedService()->location();

    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    // With no area or no province, an empty province code is sent.
    parameters["provincecode"] = area && area->province() ? area->province()->provinceCode() : "";
    // A missing city is sent as "0", never as an empty code.
    parameters["citycode"] = area && area->city() ? area->city()->cityCode().value_or("0") : "0";
    parameters["latitude"] = formatted("%.4f", position.latitude);
    parameters["longitude"] = formatted("%.4f", position.longitude);
    // These three values hold whatever the last filter choices set through switchPriceWithIndexs
    // and switchPriceWithIndex.
    parameters["category"] = subCategory;
    parameters["minavgprice"] = minAveragePrice;
    parameters["maxavgprice"] = maxAveragePrice;
    parameters["excludeid"] = joined(excludeIdArray);
    // Asks for the first page, with two merchants per page.
    parameters["pagesize"] = "2";
    parameters["pageindex"] = "1";

    // The closures hold a shared pointer, which keeps the controller alive until the request ends.
    auto self = sharedAs<ShakeMeViewController>();
    // A refusal and a network failure both end as "nothing found"; the shake screen says so itself.
    ScreenRequest::send(
        *this, kAction, parameters,
        {.overlayText = "加载中...",
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::None,
         .failure = ScreenRequest::FailureNotice::None},
        [self](const Json& answer) {
            self->loading_ = false;
            // An answer the parser cannot read becomes an empty list, and so it ends in
            // shakeFailure.
            self->partners =
                PartnerInfo::partnerListWithDic(answer).value_or(std::vector<std::shared_ptr<PartnerInfo>>{});
            for (const auto& partner : self->partners) {
                // Every returned id is added to the exclusions, with a missing id added as an
                // empty string. The list is saved at once, so the next shake sends it in
                // excludeid.
                if (partner) self->excludeIdArray.push_back(partner->partnerId.value_or(""));
            }
            self->saveExcludeIdArray();
            if (self->partners.empty()) {
                self->shakeFailure();
            } else {
                self->shakeSuccess();
            }
        },
        [self](const Json&) {
            self->loading_ = false;
            self->shakeFailure();
        },
        [self] {
            // This closure shows the failure view before clearing loading_, while the other two
            // closures clear it first.
            self->shakeFailure();
            self->loading_ = false;
        });
}

void ShakeMeViewController::saveExcludeIdArray() {
    auto& defaults = UserDefaults::standardUserDefaults();
    // The whole list replaces the stored value each time, and synchronize then writes the defaults
    // out.
    defaults.setObject(Json(excludeIdArray), kExcludeKey);
    defaults.synchronize();
}

void ShakeMeViewController::shakeSuccess() {
    successSound_->play();
    // Success and failure toggle the same views in opposite ways: results show the table and the
    // shake-again button, and no results show the shake button in their place.
    tableView->setHidden(false);
    shakeButton->setHidden(true);
    shakeMeButton->setHidden(false);
    tableView->reloadData();
}

void ShakeMeViewController::shakeFailure() {
    failedSound_->play();
    tableView->setHidden(true);
    shakeMeButton->setHidden(true);
    shakeButton->setHidden(false);
}

void ShakeMeViewController::switchPriceWithIndex(int index) {
    // An out-of-range index leaves the current price range unchanged.
    if (index < 0 || static_cast<size_t>(index) >= std::size(kPrices)) return;
    minAveragePrice = kPrices[index].min;
    maxAveragePrice = kPrices[index].max;
}

// Every category row is sent as its position plus one, so the request always matches the
// category the button shows.
void ShakeMeViewController::switchPriceWithIndexs(int index) {
    if (index < 0) return;
    // A negative index leaves the category as it was; row 3, for example, sends 4.
    subCategory = index + 1;
}

void ShakeMeViewController::showSubCategoryFilter(Button&) {
    std::vector<std::string> names;
    // A null category still gets a row with an empty name, so filter rows stay aligned with
    // subcategoryArray indexes.
    for (const auto& category : subcategoryArray)
        names.push_back(category ? category->name.value_or("") : "");
    showFilter(kSubCategoryFilterTag, std::move(names));
}

void ShakeMeViewController::showConsumptionFilter(Button&) {
    showFilter(kPriceFilterTag, priceArray);
}

void ShakeMeViewController::showFilter(int tag, std::vector<std::string> texts) {
    // The filter covers the whole view, and its tag tells selectItemIndex which list the chosen
    // row belongs to.
    auto filter = std::make_shared<FilterView>(view()->bounds());
    filter->setTag(tag);
    filter->setArray(std::move(texts));
    filter->setDelegate(sharedAs<FilterViewDelegate>());
    view()->addSubview(filter);
}

void ShakeMeViewController::dismissAction(Button&) {
    dismissViewControllerAnimated(true);
}

void ShakeMeViewController::selectItemIndex(FilterView& filterView, int index) {
    // A negative index, or a valid index beyond its list, changes no filter but still closes the
    // overlay.
    if (index >= 0) {
        // Cleared for any non-negative index, including when a price is picked.
        subcategoryInfo.reset();
        if (filterView.tag() == kPriceFilterTag && static_cast<size_t>(index) < priceArray.size()) {
            priceButton->setTitle(priceArray[static_cast<size_t>(index)]);
            switchPriceWithIndex(index);
        } else if (filterView.tag() == kSubCategoryFilterTag &&
                   static_cast<size_t>(index) < subcategoryArray.size()) {
            subcategoryInfo = subcategoryArray[static_cast<size_t>(index)];
            subCategoryButton->setTitle(subcategoryInfo ? subcategoryInfo->name.value_or("") : "");
            switchPriceWithIndexs(index);
        }
    }
    // The animation closures hold the filter, so it stays alive until it has faded over 0.35 s and
    // been removed.
    auto filter = std::static_pointer_cast<FilterView>(filterView.shared_from_this());
    View::animate(
        0.35, [filter] { filter->setAlpha(0); }, [filter](bool) { filter->removeFromSuperview(); });
}

int ShakeMeViewController::numberOfSectionsInTableView(TableView&) {
    // Each merchant gets its own one-row section in the grouped table.
    return static_cast<int>(partners.size());
}

int ShakeMeViewController::numberOfRowsInSection(TableView&, int) {
    return 1;
}

std::shared_ptr<TableViewCell> ShakeMeViewController::cellForRowAtIndexPath(TableView& table,
                                                                            const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ShakeMePartnerCell>(
        table.dequeueReusableCellWithIdentifier(ShakeMePartnerCell::kIdentifier));
    if (!cell) {
        cell = LayoutResource::loadFirst<ShakeMePartnerCell>(ShakeMePartnerCell::kIdentifier);
        if (!cell) return nullptr;
        cell->setBackgroundColor(Color::clear());
    }
    const auto section = static_cast<size_t>(indexPath.section);
    // Rows are addressed by section, and an out-of-range section gives the cell a null partner.
    cell->setPartner(section < partners.size() ? partners[section] : nullptr);
    return cell;
}

void ShakeMeViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    table.deselectRowAtIndexPath(indexPath, true);
    const auto section = static_cast<size_t>(indexPath.section);
    // A tap on an out-of-range section or a null entry is ignored.
    if (section >= partners.size() || !partners[section]) return;
    auto detail = std::make_shared<PartnerDetailsViewController>();
    detail->setPartnerInfo(partners[section]);
    // The detail page gets both the listed PartnerInfo and its id parsed from text, with "0" used
    // when the id is missing.
    detail->setPartnerId(intValueOfText(partners[section]->partnerId.value_or("0")));
    // Unlike the merchant list, this pushes onto the controller's own navigation controller;
    // without one nothing opens.
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

// The bar with back and the two filter buttons, the shake picture with its button, the result
// table and the button to shake again.
PLATFORM_LAYOUT(ShakeMeViewController, "ShakeMeViewController", b) {
    // Laid out for a 320 by 568 screen.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(40, 40, 40));

    const TitleBar bar = TitleBar::make(TitleBar::Title{"摇一摇", Rect{100, 0, 120, 44}});
    b.outlet("navBgView", bar.bar);
    b.action(bar.back, "backAction:");

    auto filters = std::make_shared<View>(Rect{0, 44, 320, 40});
    filters->setBackgroundColor(Color::rgba(1, 1, 1));
    auto category = std::make_shared<Button>(Rect{0, 0, 159, 40});
    category->setTitle(std::string("全部分类"));
    category->setTitleColor(Color::rgb255(80, 80, 80));
    auto price = std::make_shared<Button>(Rect{161, 0, 159, 40});
    price->setTitle(std::string("不限价格"));
    price->setTitleColor(Color::rgb255(80, 80, 80));
    filters->addSubview(category);
    filters->addSubview(price);
    b.outlet("subCategoryButton", category);
    b.outlet("priceButton", price);
    b.action(category, "showSubCategoryFilter:");
    b.action(price, "showConsumptionFilter:");

    auto shake = std::make_shared<Button>(Rect{85, 180, 150, 150});
    shake->setImage(Image::named("shake_hand.png"));
    shake->setAccessibilityLabel("摇一摇");
    // A grouped table under the filter bar, with a row height of 80 to match the
    // ShakeMePartnerCell layout.
    auto table = std::make_shared<TableView>(Rect{10, 94, 300, 200}, TableViewStyle::Grouped);
    table->setRowHeight(80);
    table->setBackgroundColor(Color::clear());
    auto again = std::make_shared<Button>(Rect{85, 320, 150, 40});
    again->setTitle(std::string("再摇一次"));

    // Order sets stacking: the filter bar and title bar are added last, so they sit above the
    // shake button, the table and the shake-again button.
    root->addSubview(shake);
    root->addSubview(table);
    root->addSubview(again);
    root->addSubview(filters);
    root->addSubview(bar.bar);
    b.outlet("shakeButton", shake);
    b.outlet("tableView", table);
    b.outlet("shakeMeButton", again);
    // The shake picture and the shake-again button both send shakeAction:.
    b.action(shake, "shakeAction:");
    b.action(again, "shakeAction:");
}

}  // namespace quorvi
