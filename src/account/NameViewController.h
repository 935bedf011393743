#pragma once

#include <memory>
#include <string>

#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ImageView;
class TextField;
class View;
}  // namespace platform

namespace quorvi {

// Edits the customer's nickname and saves it with the whole profile. Going back writes the
// field's text into the name row of the personal-information screen, saved or not.
class NameViewController : public BaseViewController {
    PLATFORM_CLASS(NameViewController)

  public:
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void saveName(platform::Button& sender);
    void backButtonAction(platform::View& sender);
    void backButtonAction();

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::ImageView> nameImageView;
    std::shared_ptr<platform::TextField> nameField;
    std::string name;
};

}  // namespace quorvi
