#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class AlertViewDelegate;
}  // namespace platform

namespace quorvi {

// Whether a newer client is out, and the offer to update to it.
class HomeVersionCheck {
  public:
    // "CheckClientVersion"; `offered` gets the newer client's address and note when the answer
    // enables one. A refusal or a network failure says nothing.
    static void check(std::function<void(const std::string& url, const std::string& note)> offered);
    // "升级提示" with the note, "取消" and "更新".
    static void showOffer(const std::string& note, std::weak_ptr<platform::AlertViewDelegate> delegate, int tag);
};

}  // namespace quorvi
