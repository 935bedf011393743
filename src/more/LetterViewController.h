#pragma once

#include <memory>
#include <string>

#include "more/MessageListViewController.h"

namespace platform {
class Button;
class View;
}  // namespace platform

namespace quorvi {

// The customer's letters: platform messages and the customer's replies. A tap opens the message;
// the bar's button opens the customer's tip-offs.
class LetterViewController : public MessageListViewController {
    PLATFORM_CLASS(LetterViewController)

  public:
    static constexpr double kMessageRowHeight = 65;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    std::string messageKind() const override;
    std::string emptyText() const override { return "没有消息"; }
    double messageRowHeight() const override { return kMessageRowHeight; }
    std::shared_ptr<platform::TableViewCell> messageCell(platform::TableView& tableView,
                                                         const std::shared_ptr<Message>& message) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void openTipOffs(platform::Button& sender);

    std::shared_ptr<platform::View> navBgView;
};

}  // namespace quorvi
