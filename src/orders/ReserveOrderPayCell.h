#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableViewCell.h"

namespace quorvi {

class ReserveListInfo;
class ReserveOrderPayCell;

// What a reservation order's summary row hands to its list.
class ReserveOrderPayCellDelegate {
  public:
    virtual ~ReserveOrderPayCellDelegate() = default;
    virtual void reserveOrderPayPayAction(ReserveOrderPayCell& /*cell*/) {}
    virtual void didCancelOrder(ReserveOrderPayCell& /*cell*/) {}
    virtual void reserveOrderPayStatusAction(ReserveOrderPayCell& /*cell*/) {}
};

// The summary row under a reservation order: total, pay and cancel buttons, a state button.
// Stand-in: the reservation order list's row replaces this body.
class ReserveOrderPayCell : public platform::TableViewCell,
                            public platform::LayoutOwner,
                            public platform::AlertViewDelegate {
    PLATFORM_CLASS(ReserveOrderPayCell)

  public:
    static void bindings(platform::LayoutBindings& b) {
        b.outlet("priceLabel", &ReserveOrderPayCell::priceLabel)
            .outlet("payBtn", &ReserveOrderPayCell::payBtn)
            .outlet("cancelBtn", &ReserveOrderPayCell::cancelBtn)
            .outlet("orderStatus", &ReserveOrderPayCell::orderStatus)
            .action("payAction:", &ReserveOrderPayCell::payAction)
            .action("cancelAction:", &ReserveOrderPayCell::cancelAction)
            .action("orderStatusAction:", &ReserveOrderPayCell::orderStatusAction);
    }

    void payAction(platform::Button&) {
        if (auto target = delegate.lock()) target->reserveOrderPayPayAction(*this);
    }
    void cancelAction(platform::Button&) {
        auto self = std::dynamic_pointer_cast<platform::AlertViewDelegate>(shared_from_this());
        std::make_shared<platform::AlertView>("您确定取消订单吗?", std::nullopt, self, "否",
                                              std::vector<std::string>{"是"})
            ->show();
    }
    void orderStatusAction(platform::Button&) {
        if (auto target = delegate.lock()) target->reserveOrderPayStatusAction(*this);
    }
    void clickedButtonAtIndex(platform::AlertView&, int buttonIndex) override {
        if (buttonIndex == 0) return;
        if (auto target = delegate.lock()) target->didCancelOrder(*this);
    }

    std::shared_ptr<platform::Label> priceLabel;
    std::shared_ptr<platform::Button> payBtn;
    std::shared_ptr<platform::Button> cancelBtn;
    std::shared_ptr<platform::Button> orderStatus;
    std::shared_ptr<ReserveListInfo> reserveListInfo;
    std::string orderid;
    int row = 0;
    std::weak_ptr<ReserveOrderPayCellDelegate> delegate;
};

// Total at the left; pay, cancel and the state button at the right.
inline const platform::LayoutRegistration kReserveOrderPayCellLayout{
    platform::LayoutRegistration::For<void>{}, "ReserveOrderPayCell", [](platform::LayoutBuilder& b) {
        using namespace platform;
        auto cell = b.top(std::make_shared<ReserveOrderPayCell>());
        cell->setFrame(Rect{0, 0, 320, 38});
        cell->setReuseIdentifier("ReserveOrderPayCell");
        auto price = std::make_shared<Label>(Rect{10, 9, 120, 20});
        cell->contentView()->addSubview(price);
        b.outlet(cell, "priceLabel", price);
        auto button = [&](Rect frame, const char* title, const char* outlet, const char* action) {
            auto made = std::make_shared<Button>(frame);
            made->setTitle(std::string(title));
            cell->contentView()->addSubview(made);
            b.outlet(cell, outlet, made);
            b.action(cell, made, action);
        };
        button(Rect{250, 5, 60, 28}, "付款", "payBtn", "payAction:");
        button(Rect{180, 5, 60, 28}, "取消", "cancelBtn", "cancelAction:");
        button(Rect{220, 5, 90, 28}, "", "orderStatus", "orderStatusAction:");
    }};

}  // namespace quorvi
