#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "shell/TTRefreshTableViewController.h"

namespace quorvi {

class Message;

// The customer's messages of one kind, ten to a page, newest first: pull to refresh, a "more" row
// and swipe to delete. A page repeating a message already listed adds nothing for it, until the
// next page 1 starts the list afresh; before the first answer the list has no rows, an empty
// list one row that says so.
class MessageListViewController : public TTRefreshTableViewController {
    PLATFORM_CLASS(MessageListViewController)

  public:
    static constexpr double kOtherRowHeight = 44;

    using TTRefreshTableViewController::TTRefreshTableViewController;

    // The letter service's kind, the empty row's text, a message row's height and cell.
    virtual std::string messageKind() const = 0;
    virtual std::string emptyText() const = 0;
    virtual double messageRowHeight() const = 0;
    virtual std::shared_ptr<platform::TableViewCell> messageCell(platform::TableView& tableView,
                                                                 const std::shared_ptr<Message>& message) = 0;

    void viewDidLoad() override;
    void loadDataForPage(int32_t page) override;
    void loadDataWithPage(int32_t page);
    // Takes the row index of the message, not its id.
    void deleteMessageWithId(int row);
    bool messageExist(int messageId) const;
    void addMessage(int messageId);

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    bool canEditRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void commitEditingStyle(platform::TableView& tableView, platform::TableViewCellEditingStyle style,
                            const platform::IndexPath& indexPath) override;

    std::shared_ptr<Message> messageAt(int row) const;
    bool answered() const { return answered_; }

  private:
    bool answered_ = false;
    std::set<std::string> listed_;
};

}  // namespace quorvi
