#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aroundme/BubbleViewDelegate.h"
#include "platform/kits/MapRouteSearch.h"
#include "platform/kits/MapViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class Label;
class LayoutBuilder;
class MapView;
class View;
}  // namespace platform

namespace quorvi {

class TTAnnotation;

// The base of the map screens: it draws each pin by its kind and gives it a bubble, fits the map
// to a set of pins, asks for a driving route between two pins and draws it, and carries the page
// bar whose buttons ask the screen for the neighbouring page of pins.
class BaseMapViewController : public BaseViewController,
                              public platform::MapViewDelegate,
                              public platform::MapRouteSearchDelegate,
                              public BubbleViewDelegate {
    PLATFORM_CLASS(BaseMapViewController)

  public:
    static constexpr const char* kPinIdentifier = "AnnotationIdentifier";
    static constexpr const char* kMyPositionTitle = "我的位置";
    static constexpr const char* kDestinationTitle = "目的地";
    static constexpr double kPinOffsetY = -17;
    static constexpr double kFitMargin = 1.1;

    static void bindings(platform::LayoutBindings& b);
    // The layout the map screens share: the bar with back and title, the map, the page bar.
    static std::shared_ptr<platform::View> buildMapLayout(platform::LayoutBuilder& b, const char* title);

    using BaseViewController::BaseViewController;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Shows one page of pins; each map screen replaces it.
    virtual void showPage(int page);
    void nextPageAction(platform::Button& sender);
    void previousPageAction(platform::Button& sender);

    void mapViewAutoFit(const std::vector<std::shared_ptr<TTAnnotation>>& list);
    void driveRouteFrom(const std::shared_ptr<TTAnnotation>& from, const std::shared_ptr<TTAnnotation>& to);
    // A file of the map kit's resource folder; none for an empty name.
    static std::optional<std::string> mapResourcePath(const std::string& name);
    // The picture of a pin kind with an application picture; none for the others.
    static std::optional<std::string> pinImageName(int pinType);
    std::shared_ptr<platform::MapAnnotationView> getRouteAnnotationView(platform::MapView& mapView,
                                                                        const std::shared_ptr<TTAnnotation>& annotation);

    std::shared_ptr<platform::MapAnnotationView> viewForAnnotation(
        platform::MapView& mapView, const std::shared_ptr<platform::MapAnnotation>& annotation) override;
    std::shared_ptr<platform::MapOverlayView> viewForOverlay(
        platform::MapView& mapView, const std::shared_ptr<platform::MapOverlay>& overlay) override;
    void onGetDrivingRouteResult(platform::MapRouteSearch& search, const platform::MapDrivingRouteResult& result,
                                 int error) override;

    std::shared_ptr<platform::MapView> mapView;
    std::shared_ptr<platform::View> pageView;
    std::shared_ptr<platform::Button> previousButton;
    std::shared_ptr<platform::Button> nextButton;
    std::shared_ptr<platform::Label> pageLabel;
    std::shared_ptr<platform::View> navBgView;
    // The pins of the page on show.
    std::vector<std::shared_ptr<TTAnnotation>> annotations;
    int currentPage = 0;
    // 3: pins get no bubble.
    int fromType = 0;
    int isShowPP = 0;

    // Takes the pins of the page before off the map and empties `annotations`.
    void clearPagePins();
    // Adds `annotations` to the map.
    void addPagePins();

  private:
    struct RouteEnds {
        std::shared_ptr<TTAnnotation> from;
        std::shared_ptr<TTAnnotation> to;
    };

    std::shared_ptr<platform::MapRouteSearch> routeSearch_;
    // The route asked for and not answered yet; asked again when the screen comes back, since
    // leaving drops its answer.
    std::optional<RouteEnds> routeAsked_;
};

}  // namespace quorvi
