/*
 * Declares the conversation screen. The controller serves as table source, table delegate and text
 * view delegate for its own views. Its outlets are filled from the layout names listed in
 * bindings. The private moveBar and tableFollowsBar are the steps of the keyboard animation.
 */
#pragma once

#include <memory>

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ImageView;
class TableView;
class TextView;
class View;
struct Notification;
}  // namespace platform

namespace quorvi {

// A conversation as alternating speech bubbles over an input bar that grows with its text and
// follows the keyboard. It holds no conversation: every row shows the same sample message.
class LetterDetailViewController : public BaseViewController,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate,
                                   public platform::TextViewDelegate {
    PLATFORM_CLASS(LetterDetailViewController)

  public:
    // Fixed row count: the table never asks for data.
    static constexpr int kRows = 20;
    // Subtracted from the screen height when the bar's top is computed.
    static constexpr double kStatusBarHeight = 20;
    // The table's top, just under the 44-point title bar.
    static constexpr double kTableTop = 44;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Called once from viewDidLoad; it gives the text box its stretched background.
    void initSubviews();

    void keyboardWillShow(const platform::Notification& notification);
    void keyboardWillHide(const platform::Notification& notification);
    // Does nothing when the content fits or is already at its end.
    void scrollTableViewToBottom(bool animated);
    void textViewDidChange(platform::TextView& textView) override;
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;

    std::shared_ptr<platform::TableView> sourceTableView;
    // The input bar; its frame decides where the table sits.
    std::shared_ptr<platform::View> inputView;
    std::shared_ptr<platform::ImageView> inputAllBg;
    std::shared_ptr<platform::ImageView> inputBg;
    // Its fitted height, between 33 and 80, sets the bar's height.
    std::shared_ptr<platform::TextView> inputTextView;
    // Enabled only while the text box holds text.
    std::shared_ptr<platform::Button> sendButton;

  private:
    void moveBar(double barY, const platform::Notification& notification);
    void tableFollowsBar();
};

}  // namespace quorvi
