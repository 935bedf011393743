/*
 * Declares the booking controller together with the constants, state and outlets that its step
 * machine shares. Step numbers 0 to 3 serve at once as tab tags, as indexes into tabBtnArray and
 * as page indexes of the paging scroll view. The list numbers 0 and 2 travel in
 * MoreButtonCell::whichTableView and into doneLoadingData, moreRefresh and refresh. The two lists
 * page through PageLoader objects bound by reference to their page, has-more and loading fields,
 * so those counters stay readable as plain members.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/RefreshHeaderViewDelegate.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "salon/FiltersView.h"
#include "salon/HairManCollectionViewCell.h"
#include "salon/MoreButtonCell.h"
#include "salon/SelfserverHairManCell.h"
#include "salon/SelfserverProductCell.h"
#include "salon/SelfservicePartnerTableViewCell.h"
#include "shell/BaseViewController.h"
#include "shell/HairManLikeRequest.h"
#include "shell/PageLoader.h"

namespace platform {
class Button;
class CollectionView;
class ImageView;
class Label;
class RefreshHeaderView;
class ScrollView;
class TableView;
class TextField;
class View;
}  // namespace platform

namespace quorvi {

class PartnerInfo;
class ReserveBookingGrid;
class SelfservicePartnerMenus;
class ReserveHairManListInfo;
class ReserveHairManPostionInfo;
class ReserveHairManPriceInfo;
class ReserveHairManProductInfo;
class ReserveProductInfo;
class HairManViewCommentCell;
class UIButtonNoHight;

// Books a salon appointment in four steps, one page each: a service (narrowed by category,
// position and price band), a stylist who offers it, a salon, then a day and a half-hour slot.
// The submit button moves one step on; the tabs go to any step the choices so far allow. The
// last press creates the booking's order and opens its payment.
class NewSelfserviceViewController : public BaseViewController,
                                     public platform::TableViewDataSource,
                                     public platform::TableViewDelegate,
                                     public platform::CollectionViewDataSource,
                                     public platform::CollectionViewDelegate,
                                     public platform::RefreshHeaderViewDelegate,
                                     public SelfserverHairManCellDelegate,
                                     public SelfserverProductCellCellDelegate,
                                     public SelfservicePartnerCellDelegate,
                                     public MoreButtonCellDelegate,
                                     public HairManCollectionViewCellDelegate,
                                     public FiltersViewDelegate {
    PLATFORM_CLASS(NewSelfserviceViewController)

  public:
    static constexpr const char* kProductsAction = "GetProductIndexList";
    static constexpr const char* kPartnersAction = "GetPartnerByProductID";
    static constexpr const char* kHairMenAction = "GetPartnerCustomerList";
    // Taken from HairManLikeRequest, so both name the same action.
    static constexpr const char* kLikeAction = HairManLikeRequest::kAction;
    static constexpr const char* kOrderAction = "CreateOrder";
    // switchTab reads the step from the tapped button's tag, and setShowScrollView turns it into
    // an offset of step × 320.
    static constexpr int kServiceStep = 0;
    static constexpr int kHairManStep = 1;
    static constexpr int kPartnerStep = 2;
    static constexpr int kTimeStep = 3;
    // These list ids share values with the service and salon steps; doneLoadingData also takes
    // kHairManStep for the stylist tiles.
    static constexpr int kServiceTable = 0;
    static constexpr int kPartnerTable = 2;
    static constexpr int kCommentTable = 201;
    static constexpr int kPhotoStrip = 10;
    // Used both as the wait before advanceTo switches tabs and as the length of the page slide.
    static constexpr double kStepDelay = 0.2;
    static constexpr double kPhotoWidth = 140;
    static constexpr double kHairManTileWidth = 85;
    static constexpr double kHairManTileHeight = 90;
    static constexpr const char* kNetworkToast = "网络请求失败";
    static constexpr int kMinComment = 5;
    static constexpr int kMaxComment = 200;
    // The comment row that also opens the commented stylist's page.
    static constexpr int kStylistCommentRow = 6;
    static constexpr double kCommentBarHeight = 44;
    static constexpr double kCommentBarSlide = 0.3;

    NewSelfserviceViewController();
    ~NewSelfserviceViewController() override;
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Actions of the layout.
    void tabButtonAction(platform::Button& sender);
    void submitOrderAction(platform::Button& sender);
    void backClick(platform::Button& sender);
    void hairManSelectBtnAction(platform::Button& sender);
    void hairManLeftBtnAction(platform::Button& sender);
    void hairManRightBtnAction(platform::Button& sender);
    void hairManProductBtnAction(platform::Button& sender);
    void hairManCommentBtnAction(platform::Button& sender);
    void hairManNumBtnOneAction(platform::Button& sender);
    void noHairMan_backBtnAction(platform::Button& sender);
    void commentPublicBtnAction(platform::Button& sender);
    void commentMaskTapAction(platform::GestureRecognizer& sender);

    // The step machine and the tabs.
    void switchTab(platform::Button& button);
    void switchTableView(int step);
    void setShowScrollView(int step);
    // Shows a toast and returns false at the first choice the target step still lacks.
    bool isCanToTabWith(int step);
    // list is kServiceTable, kPartnerTable, or kHairManStep for the tiles; any other value does
    // nothing.
    void doneLoadingData(int list);
    // Asks that list's PageLoader for its next page, if it allows one.
    void moreRefresh(int list);
    // Acts on kPartnerTable only, clearing the salon choice first.
    void refresh(int list);
    // Pull-down refresh of whichever paged list the current step shows.
    void reloadTableViewDataSource();

    // The pages' loads.
    void loadDataProducts(int32_t page);
    void loadDataPartner(int32_t page);
    void loadDateHairMenWith(int32_t page);
    void initSeverice();
    void loadDataProductCategoryList();
    void loadDataProductPostionCategoryList();
    void loadDataProductPriceCategoryList();
    void addLikeHairManRequest();
    void sendHairmanComment();
    void createOrder();
    // An alert without title with the text and "确定".
    void failurePrompted(const std::string& text);
    // The salon step's menus, closed; also on every change of step.
    void hidePullDownMenu();
    void compliteCreateOrderTo();

    // The stylist panel.
    void selectHairManAt(int index);
    void configHairManViewWith(const std::shared_ptr<ReserveHairManListInfo>& record);
    void hairManNumCountConfig(const std::shared_ptr<ReserveHairManListInfo>& record);
    void productScrollViewConfig(const std::shared_ptr<ReserveHairManListInfo>& record);
    void showAndHiddenViewWith(bool show);
    void showNoHairManViewWithTitle(const std::string& title);
    void hideNoHairManView();

    // "共:%d元" for a whole price, else "共:%.1f元".
    static std::string totalText(float price);
    // True only with a tile picked, its record kept and the select button on.
    bool hairManChosen() const;
    std::shared_ptr<ReserveProductInfo> chosenProduct() const { return selectedProduct; }
    std::shared_ptr<PartnerInfo> chosenPartner() const { return selectedPartner; }

    // Rows and cells.
    void selfserverProductCellCellSelectProduct(SelfserverProductCell& cell) override;
    void selfserverPartnerCellCellSelectPartner(SelfservicePartnerTableViewCell& cell) override;
    void moreButtonCellBtnAction(MoreButtonCell& cell) override;
    void HairManCollectionCellImageBtnAction(HairManCollectionViewCell& cell) override;
    void filtersViewDidMenuAction(FiltersView& view) override;
    void filtersViewDidSelectCell(FiltersView& view) override;

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    // No section headers.
    std::optional<double> heightForHeaderInSection(platform::TableView&, int) override { return 0; }
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    int numberOfItemsInSection(platform::CollectionView& collectionView, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItemAtIndexPath(
        platform::CollectionView& collectionView, const platform::IndexPath& indexPath) override;
    std::optional<platform::Size> sizeForItemAtIndexPath(platform::CollectionView&, platform::CollectionViewFlowLayout&,
                                                         const platform::IndexPath&) override;
    std::optional<platform::EdgeInsets> insetForSectionAtIndex(platform::CollectionView&,
                                                               platform::CollectionViewFlowLayout&, int) override;
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;
    void refreshHeaderDidTriggerRefresh(platform::RefreshHeaderView& view) override;
    // Always false.
    bool refreshHeaderDataSourceIsLoading(platform::RefreshHeaderView&) override { return false; }
    std::optional<double> refreshHeaderDataSourceLastUpdated(platform::RefreshHeaderView&) override;

    // Step and choices.
    int showWhichPart = 0;
    // The four tabs in step order, filled in viewDidLoad.
    std::vector<std::shared_ptr<UIButtonNoHight>> tabBtnArray;
    // The selected tab, deselected when another one is picked.
    std::shared_ptr<platform::Button> nowTabButton;
    // Required before any step change or submit.
    std::shared_ptr<ReserveProductInfo> selectedProduct;
    std::shared_ptr<PartnerInfo> selectedPartner;
    // The picked stylist; it feeds the comment table and the stylist page opened from row
    // kStylistCommentRow.
    std::shared_ptr<ReserveHairManListInfo> selectedReserverHairManListInfo;
    // One of the three conditions of hairManChosen.
    bool hairManTileSelected = false;
    std::optional<std::string> selectedCategoryName;
    std::optional<std::string> selectedCategoryid;
    std::optional<std::string> selectedPositionid;
    std::optional<std::string> selectedPriceid;
    std::string selectedHairManID;
    std::string selectedHairManName;
    int orderId = 0;
    // Set to the local time at load; the booking grid's days start from it.
    double serverDate = 0;
    // Created in viewDidLoad and built into viewFour when the service step is submitted. The last
    // submit reads its date tab and selected time.
    std::shared_ptr<ReserveBookingGrid> grid;

    // Lists and paging.
    std::vector<std::shared_ptr<ReserveProductInfo>> tableOneArray;
    std::vector<std::shared_ptr<ReserveHairManListInfo>> tableTwoArray;
    // An empty optional until the first load. Both that and an empty list count as zero rows and
    // make a submit from the stylist step on fetch page 1.
    std::optional<std::vector<std::shared_ptr<PartnerInfo>>> tableThreeArray;
    std::vector<std::shared_ptr<ReserveHairManProductInfo>> severiceCategories;
    std::vector<std::shared_ptr<ReserveHairManPostionInfo>> positionCategories;
    std::vector<std::shared_ptr<ReserveHairManPriceInfo>> priceCategories;
    // Page counters and has-more flags are written through the PageLoaders; a true has-more flag
    // adds the more row to its list.
    int32_t tableOnePage = 0;
    int32_t tableThreePage = 0;
    bool hasMoreOne = false;
    bool hasMoreThree = false;
    int photoIndex = 0;
    int totalPhoto = 0;
    int selectedFilterViewMenuTag = -1;

    // Views of the layout.
    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Button> backButton;
    std::shared_ptr<platform::View> tabView;
    std::shared_ptr<UIButtonNoHight> buttonOne;
    std::shared_ptr<UIButtonNoHight> buttonTwo;
    std::shared_ptr<UIButtonNoHight> buttonThree;
    std::shared_ptr<UIButtonNoHight> buttonFour;
    std::shared_ptr<platform::View> tabRedLine;
    // Paging scroll view with one page per step.
    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::TableView> tableOne;
    std::shared_ptr<platform::TableView> tableThree;
    std::shared_ptr<platform::View> viewFour;
    std::shared_ptr<platform::View> hairManView;
    std::shared_ptr<platform::CollectionView> collectionView;
    std::shared_ptr<platform::Label> hairManNameLabel;
    std::shared_ptr<platform::Label> hairManNicknameLabel;
    std::shared_ptr<platform::Label> hairManDesLabel;
    std::shared_ptr<platform::Button> hairManNumBtnOne;
    std::shared_ptr<platform::Button> hairManNumBtnTwo;
    std::shared_ptr<platform::Button> hairManNumBtnThree;
    std::shared_ptr<platform::Label> hairManNumLabelOne;
    std::shared_ptr<platform::Label> hairManNumLabelTwl;
    std::shared_ptr<platform::Label> hairManNumLabelThree;
    // Toggled on each tap; part of hairManChosen.
    std::shared_ptr<platform::Button> hairManSelectBtn;
    std::shared_ptr<platform::Button> hairManProductBtn;
    // Its selected state decides whether the comment bar shows on the stylist step.
    std::shared_ptr<platform::Button> hairManCommentBtn;
    std::shared_ptr<platform::View> hairManProductLine;
    std::shared_ptr<platform::View> hairManCommentLine;
    std::shared_ptr<platform::View> hairManPhotoCommentView;
    std::shared_ptr<platform::ScrollView> hairManPhotoScrollView;
    std::shared_ptr<platform::TableView> hairManCommentTableView;
    std::shared_ptr<platform::Button> hairManLeftBtn;
    std::shared_ptr<platform::Button> hairManRightBtn;
    std::shared_ptr<platform::View> noHairManView;
    std::shared_ptr<platform::Label> noHairMan_Label;
    std::shared_ptr<platform::Button> noHairMan_backBtn;
    std::shared_ptr<platform::View> bottonBar;
    std::shared_ptr<platform::Label> selectedPriceAndCount;
    std::shared_ptr<platform::Button> submitOrderBtn;
    std::shared_ptr<platform::View> commentView;
    std::shared_ptr<platform::View> commentMaskView;
    std::shared_ptr<platform::TextField> commentTextFile;
    std::shared_ptr<platform::Button> commentPublicBtn;
    std::shared_ptr<FiltersView> filterView;
    // The area and sort menus over the salon list.
    std::shared_ptr<SelfservicePartnerMenus> partnerMenus;
    // Pull-down headers placed above tableOne and tableThree by addRefreshHeaders.
    std::shared_ptr<platform::RefreshHeaderView> refreshHeaderOne;
    std::shared_ptr<platform::RefreshHeaderView> refreshHeaderThree;

    // "不限价格" for the band of all prices, else "%@ - %@元".
    static std::string priceBandTitle(const ReserveHairManPriceInfo& band);

  private:
    void addRefreshHeaders();
    void observeKeyboard();
    // The salon list's request for `page` with the menus' choices.
    platform::Json partnerListParameters(int32_t page) const;
    void sendFilterList(const char* action, const platform::Json& parameters,
                        std::function<void(const platform::Json&)> refill);
    // Switches to tab step after kStepDelay; steps outside the tab array are dropped.
    void advanceTo(int step);
    // Reuses or loads a comment cell, and fills it from the kept stylist's comment at row when one
    // exists.
    std::shared_ptr<HairManViewCommentCell> commentCell(platform::TableView& table, size_t row);
    // The shown stylist's page, presented in its own container over the booking's.
    void presentCommentedStylist();
    // Widens the red line under the tabs to cover fromStep + 2 of the four tabs.
    void growRedLine(int fromStep);
    void showPriceOf(const std::shared_ptr<ReserveProductInfo>& product);
    void clearProductChoice();
    void clearPartnerChoice();
    // The comment bar's top: on the bottom edge when shown, a bar's height below the screen when not.
    double commentBarY(bool shown);
    void placeCommentBarOutOfSight();
    // The bar rides on the keyboard, the mask shown while it is up.
    void keyboardWillShow(const platform::Json& userInfo);
    void keyboardWillHide(const platform::Json& userInfo);
    // Moves the bar (when it has a place to go) and shows or hides the mask, with the keyboard.
    void moveCommentBarWithKeyboard(std::optional<double> barY, bool masked, const platform::Json& userInfo);
    void updatePhotoArrows();
    std::shared_ptr<HairManCollectionViewCell> tileOf(int index);

    // Loading flags bound into the PageLoaders below.
    bool loadingOne_ = false;
    bool loadingThree_ = false;
    // Declared after the three fields each loader binds, so those fields are initialized first.
    PageLoader productPages_{tableOnePage, hasMoreOne, loadingOne_};
    PageLoader partnerPages_{tableThreePage, hasMoreThree, loadingThree_};
    // Counts the filter lists' refills, so an open drop-down knows when it shows an old list.
    int filterListsRefilled_ = 0;
    // Starts at -1, unequal to the refill count's starting 0.
    int filterListsShown_ = -1;
    bool orderInFlight_ = false;
    // The service the salon list was last asked for.
    std::optional<int> partnersProductId_;
};

}  // namespace quorvi
