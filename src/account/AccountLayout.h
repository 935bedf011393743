#pragma once

#include <memory>
#include <string>

#include "shell/StatusBar.h"

namespace platform {
class Button;
class View;
}  // namespace platform

namespace quorvi {

// Pieces the account screens' layouts share.
class AccountLayout {
  public:
    // The screen's view, as tall as the phone.
    static std::shared_ptr<platform::View> screenView();
    // The orange bar with its title in white; with `back`, a back button at its left.
    static std::shared_ptr<platform::View> navigationBar(const std::string& title,
                                                         std::shared_ptr<platform::Button>* back = nullptr);
};

}  // namespace quorvi
