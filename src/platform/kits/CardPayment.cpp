/*
 * Simulates a card-payment plug-in for the process. startPay lays a touch-swallowing sheet over
 * the presenter's view and records a Start plus an open entry under the mutex. answerNext takes
 * the oldest open entry, stores the result on its Start, then on the main loop removes the sheet
 * and tells the receiver. Answered starts stay recorded, so starts() shows the history; reset
 * drops everything and removes the sheets of unanswered starts.
 */
#include "platform/kits/CardPayment.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

namespace platform {

namespace {

// The plug-in's own sheet: what lies below hears no touch until the plug-in answers.
class CardPaymentSheet : public View {
  public:
    explicit CardPaymentSheet(const Rect& frame) : View(frame) {
        setBackgroundColor(Color::white());
        // The title is 30 high and centred vertically, so on a 480-high view it sits at y 225.
        auto title = std::make_shared<Label>(Rect{0, frame.size.height / 2 - 15, frame.size.width, 30});
        title->setText("银联在线支付");
        title->setTextAlignment(TextAlignment::Center);
        addSubview(title);
    }
    // All four touch phases are overridden to do nothing.
    void touchesBegan(const Touches&) override {}
    void touchesMoved(const Touches&) override {}
    void touchesEnded(const Touches&) override {}
    void touchesCancelled(const Touches&) override {}
};

// A weak pointer lets a sheet already removed and freed be ignored.
void removeCardSheet(const std::weak_ptr<View>& cover) {
    if (auto sheet = cover.lock()) sheet->removeFromSuperview();
}

}  // namespace

CardPayment& CardPayment::shared() {
    static CardPayment kit;
    return kit;
}

int CardPayment::startPay(const std::string& tradeNo, const std::string& mode, std::weak_ptr<ViewController> presenter,
                          std::weak_ptr<CardPaymentDelegate> receiver) {
    std::shared_ptr<View> sheet;
    // With no presenter left, the start is still recorded but shows no sheet and has an empty
    // cover.
    if (auto screen = presenter.lock()) {
        auto view = screen->view();
        sheet = std::make_shared<CardPaymentSheet>(view->bounds());
        view->addSubview(sheet);
    }
    std::lock_guard lock(mutex_);
    // Ids start at 1 and only grow until reset.
    const int id = nextId_++;
    starts_.push_back(Start{.id = id,
                            .tradeNo = tradeNo,
                            .mode = mode,
                            .presenter = std::move(presenter),
                            .result = std::nullopt,
                            .cover = sheet});
    open_.emplace_back(id, std::move(receiver));
    return id;
}

std::vector<CardPayment::Start> CardPayment::starts() const {
    std::lock_guard lock(mutex_);
    return starts_;
}

bool CardPayment::answerNext(const std::string& result) {
    std::weak_ptr<CardPaymentDelegate> receiver;
    std::weak_ptr<View> cover;
    {
        std::lock_guard lock(mutex_);
        if (open_.empty()) return false;
        const int id = open_.front().first;
        receiver = open_.front().second;
        open_.erase(open_.begin());
        for (auto& start : starts_)
            if (start.id == id) {
                start.result = result;
                cover = start.cover;
            }
    }
    // Receiver and cover were copied out under the lock, so the delegate is called without the
    // mutex held.
    RunLoop::main().post([receiver, result, cover] {
        removeCardSheet(cover);
        if (auto delegate = receiver.lock()) delegate->paymentResult(result);
    });
    return true;
}

std::shared_ptr<View> CardPayment::coverOver(const std::shared_ptr<View>& view) {
    if (!view) return nullptr;
    // Looks only at direct subviews and returns the first sheet found.
    for (const auto& subview : view->subviews())
        if (std::dynamic_pointer_cast<CardPaymentSheet>(subview)) return subview;
    return nullptr;
}

void CardPayment::reset() {
    std::vector<Start> dropped;
    {
        std::lock_guard lock(mutex_);
        // Swapping the starts out under the lock lets the sheets be removed without holding the
        // mutex.
        dropped.swap(starts_);
    }
    for (const auto& start : dropped)
        if (!start.result) removeCardSheet(start.cover);
    std::lock_guard lock(mutex_);
    open_.clear();
    nextId_ = 1;
}

}  // namespace platform
