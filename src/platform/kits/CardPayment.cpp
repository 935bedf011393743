#include "platform/kits/CardPayment.h"

#include "platform/foundation/RunLoop.h"

namespace platform {

CardPayment& CardPayment::shared() {
    static CardPayment kit;
    return kit;
}

int CardPayment::startPay(const std::string& tradeNo, const std::string& mode, std::weak_ptr<ViewController> presenter,
                          std::weak_ptr<CardPaymentDelegate> receiver) {
    std::lock_guard lock(mutex_);
    const int id = nextId_++;
    starts_.push_back(Start{.id = id, .tradeNo = tradeNo, .mode = mode, .presenter = std::move(presenter), .result = std::nullopt});
    open_.emplace_back(id, std::move(receiver));
    return id;
}

std::vector<CardPayment::Start> CardPayment::starts() const {
    std::lock_guard lock(mutex_);
    return starts_;
}

bool CardPayment::answerNext(const std::string& result) {
    std::weak_ptr<CardPaymentDelegate> receiver;
    {
        std::lock_guard lock(mutex_);
        if (open_.empty()) return false;
        const int id = open_.front().first;
        receiver = open_.front().second;
        open_.erase(open_.begin());
        for (auto& start : starts_)
            if (start.id == id) start.result = result;
    }
    RunLoop::main().post([receiver, result] {
        if (auto delegate = receiver.lock()) delegate->paymentResult(result);
    });
    return true;
}

void CardPayment::reset() {
    std::lock_guard lock(mutex_);
    starts_.clear();
    open_.clear();
    nextId_ = 1;
}

}  // namespace platform
