#pragma once

#include <memory>
#include <string>

#include "more/MessageListViewController.h"

namespace platform {
class Button;
class View;
}  // namespace platform

namespace quorvi {

// The customer's tip-offs about merchants, with a button to report a new one; back from the
// report the list is fresh.
class BreakNewsViewController : public MessageListViewController {
    PLATFORM_CLASS(BreakNewsViewController)

  public:
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    // Back from the form, the list asks its first page again, so a tip-off just sent is in it.
    void viewWillAppear(bool animated) override;
    std::string messageKind() const override;
    std::string emptyText() const override { return "没有爆料信息 "; }
    double messageRowHeight() const override;
    std::shared_ptr<platform::TableViewCell> messageCell(platform::TableView& tableView,
                                                         const std::shared_ptr<Message>& message) override;
    void breakNewsAction(platform::Button& sender);

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Button> breakButton;

  private:
    bool formOpened_ = false;
};

}  // namespace quorvi
