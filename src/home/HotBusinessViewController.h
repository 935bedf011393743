#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ScrollView;
class View;
}  // namespace platform

namespace quorvi {

// The hot business districts page: its own title bar over a scroll view with a grid of four
// picture buttons and a grid of eight numbered buttons, filled from fixed content. It asks
// "GetProductList" once without using the answer; its buttons only log.
class HotBusinessViewController : public BaseViewController {
    PLATFORM_CLASS(HotBusinessViewController)

  public:
    static constexpr const char* kAction = "GetProductList";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Fits the two grids' heights to their buttons.
    void viewWillLayoutSubviews();

    void initNaviBar();
    // Builds both grids unless given none.
    void initViewWith(const std::optional<std::vector<std::string>>& array);
    void loadArrays();
    void clickImage(platform::Button& sender);
    void clickBtn(platform::Button& sender);
    void backClick();

    std::shared_ptr<platform::View> naviBar;
    std::optional<std::vector<std::string>> imagesArray;
    std::optional<std::vector<std::string>> btnsArray;
    std::shared_ptr<platform::ScrollView> sv;
    std::shared_ptr<platform::View> firstPart;
    std::shared_ptr<platform::View> secondPart;

  private:
    // A button of a three-column grid in the part, wired to the action.
    std::shared_ptr<platform::Button> addGridButton(platform::View& part, size_t index, double width,
                                                    double height,
                                                    void (HotBusinessViewController::*action)(platform::Button&));

    // Picture and numbered button sizes, in points.
    float _W = 0;
    float _H = 0;
    float _W_btn = 0;
    float _H_btn = 0;
};

}  // namespace quorvi
