#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/PayMoney.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class Label;
class ScrollView;
class View;
}  // namespace platform

namespace quorvi {

class HairManView;
class ProductTableViewCell;
class ReserveBookingGrid;
class ReserveHairManListInfo;
class ReserveProductInfo;
class UIButtonNoHight;

// Books one salon: a day and a half-hour slot, one or more of its services and one of its
// stylists; the order goes to the booking payment with the exact sum of the chosen prices.
class ReserveChoseViewController : public BaseViewController {
    PLATFORM_CLASS(ReserveChoseViewController)

  public:
    static constexpr const char* kStylistsAction = "GetPartnerCustomerList";
    static constexpr const char* kProductsAction = "GetProductIndexList";
    static constexpr const char* kOrderAction = "CreateOrder";
    enum Panel { kTimePanel = 0, kProductPanel = 1, kManPanel = 2 };
    // The title bar stays where it is on the systems that draw under the status bar.
    static constexpr int kTitleBarTag = 10;

    // One chosen service: its name, id and whole-yuan price as texts, and the record.
    struct ChoiceRecord {
        std::string name;
        std::string id;
        std::string price;
        std::shared_ptr<ReserveProductInfo> info;
        bool operator==(const ChoiceRecord&) const = default;
    };

    ReserveChoseViewController() : BaseViewController("ReserveChoseViewController") {}
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void reserveTime(platform::View& sender);
    void reserveProduce(platform::View& sender);
    void reserveMan(platform::View& sender);
    void commitReserve(platform::View& sender);
    void searchAction(platform::View& sender);
    void ChoseProduct(platform::View& row);
    void choseHairdresser(platform::View& tile);

    std::string partnerId;
    std::string naviTitle;

    std::string selectedYear;
    std::string selectedDate;
    std::string selectedWeek;
    std::string selectedTime;
    std::vector<ChoiceRecord> selectedProducts;
    std::string selectedHairManID;
    std::string selectedHairManName;
    // Whole yuan, as the rows and the label show it.
    int selectedTotlePrice = 0;
    // The exact sum of the chosen prices, as the payment takes it.
    Fen selectedTotleFen = 0;
    int orderId = 0;
    int currentPanel = kTimePanel;

    std::vector<std::shared_ptr<ReserveProductInfo>> productArray;
    std::vector<std::shared_ptr<ReserveHairManListInfo>> manArray;
    std::shared_ptr<ReserveBookingGrid> grid;

    std::shared_ptr<platform::View> mainView;
    std::shared_ptr<platform::Label> naviTitleLabel;
    std::shared_ptr<platform::Label> selectCountAndPrice;
    std::shared_ptr<UIButtonNoHight> reserveTimeBtn;
    std::shared_ptr<UIButtonNoHight> reserveProduceBtn;
    std::shared_ptr<UIButtonNoHight> reserveManBtn;
    std::vector<std::shared_ptr<UIButtonNoHight>> leftBtnArray;
    std::shared_ptr<platform::ScrollView> productView;
    std::shared_ptr<platform::ScrollView> manView;
    // The rows and tiles as built, in answer order.
    std::vector<std::shared_ptr<ProductTableViewCell>> productRows;
    std::vector<std::shared_ptr<HairManView>> manTiles;

  private:
    void loadStylists();
    void loadProducts();
    void highlight(int tag);
    void showPanel(int panel);
    void buildTimePanel();
    void buildProductPanel();
    void buildManPanel();
    void createOrder();
    void compliteCreateOrderTo();

    bool orderInFlight_ = false;
};

}  // namespace quorvi
