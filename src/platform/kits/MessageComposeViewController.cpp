/*
 * Keeps one process-wide record of every composer alive and whether texts can be sent, so the
 * static calls can answer without any owner handing composers in. Each constructor registers its
 * composer and each destructor removes it. finish answers a composer once through its delegate,
 * and reset answers all of them at once. loadView shows the recipients and the body as labels.
 */
#include "platform/kits/MessageComposeViewController.h"

#include <algorithm>

#include "platform/foundation/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace platform {

namespace {

struct ComposerState {
    bool canSendText = true;
    // Raw pointers kept in construction order, which is why openComposers lists the oldest first.
    // The destructor erases each entry, so no pointer here outlives its composer.
    std::vector<MessageComposeViewController*> live;  // made and not yet destroyed
};

ComposerState& composerState() {
    static ComposerState s;
    return s;
}

}  // namespace

MessageComposeViewController::MessageComposeViewController() {
    composerState().live.push_back(this);
}

MessageComposeViewController::~MessageComposeViewController() {
    auto& live = composerState().live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

bool MessageComposeViewController::canSendText() {
    return composerState().canSendText;
}

void MessageComposeViewController::setCanSendText(bool can) {
    composerState().canSendText = can;
}

bool MessageComposeViewController::finish(MessageComposeResult result) {
    auto delegate = messageComposeDelegate();
    // With no delegate, answered_ stays false, so finish can still succeed once a delegate is set.
    if (answered_ || !delegate) return false;
    // Set before the callback, so a finish called again from inside the delegate returns false.
    answered_ = true;
    // Holds a reference to the composer for the whole delegate call.
    auto keep = sharedAs<MessageComposeViewController>();
    delegate->didFinishWithResult(*this, result);
    return true;
}

std::vector<std::shared_ptr<MessageComposeViewController>> MessageComposeViewController::openComposers() {
    std::vector<std::shared_ptr<MessageComposeViewController>> open;
    for (MessageComposeViewController* composer : composerState().live) {
        if (composer->answered_) continue;
        // Only composers owned by a shared pointer can be handed out.
        if (auto shared = std::dynamic_pointer_cast<MessageComposeViewController>(
                composer->weak_from_this().lock()))
            open.push_back(shared);
    }
    return open;
}

void MessageComposeViewController::reset() {
    composerState().canSendText = true;
    // Marking every live composer answered empties openComposers and makes each later finish
    // return false, without destroying any composer.
    for (MessageComposeViewController* composer : composerState().live) composer->answered_ = true;
}

// The recipients and the body as plain labels, so the screen text shows what would be sent.
void MessageComposeViewController::loadView() {
    const ScreenSize screen = Device::current().screenSize();
    auto root = std::make_shared<View>(Rect{0, 0, screen.width, screen.height});
    std::string to;
    // Joins with ", ": {"a", "b"} gives "a, b", and no recipients give an empty string.
    for (const auto& recipient : recipients_) to += (to.empty() ? "" : ", ") + recipient;
    auto title = std::make_shared<Label>(Rect{0, 20, screen.width, 44});
    title->setText("新信息");
    title->setTextAlignment(TextAlignment::Center);
    auto recipients = std::make_shared<Label>(Rect{10, 64, screen.width - 20, 30});
    recipients->setText("收件人：" + to);
    auto body = std::make_shared<Label>(Rect{10, 100, screen.width - 20, 200});
    body->setNumberOfLines(0);
    body->setText(body_);
    root->addSubview(title);
    root->addSubview(recipients);
    root->addSubview(body);
    setView(root);
}

}  // namespace platform
