#pragma once

#include <memory>

#include "merchants/TravelListViewController.h"

namespace platform {
class Button;
class ScrollView;
}  // namespace platform

namespace quorvi {

// The travel products as full-screen pages swiped sideways, one product a page; presented by
// the travel list in a navigation container of its own. It loads once, 100 products.
class ImageViewController : public TravelListViewController {
    PLATFORM_CLASS(ImageViewController)

  public:
    static constexpr double kPageWidth = 320;

    using TravelListViewController::TravelListViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    // Builds the pages from the products loaded.
    void finishLoading() override;
    // Opens the product whose index is the button's tag.
    void travelDetailViewController(platform::Button& sender);
    // Back to the travel list.
    void listAction(platform::Button& sender);
    // The swipe: leaves the picture mode and the travel list for the root screen.
    using TravelListViewController::backAction;
    void backAction() override;

    std::shared_ptr<platform::ScrollView> scrollView;
};

}  // namespace quorvi
