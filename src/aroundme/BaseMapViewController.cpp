/*
 * Gives the map screens their shared behaviour. It binds the layout's outlets and page actions,
 * becomes the map's delegate on load, and turns each annotation into a view by its pin kind. That
 * view gets a bubble callout unless fromType is 3 or the pin is the user's. A driving route is
 * asked for by driveRouteFrom, and onGetDrivingRouteResult answers it by replacing every pin and
 * overlay on the map with the route's pins and one polyline. routeAsked_ holds an unanswered
 * request so that viewWillAppear can ask it again after viewWillDisappear has detached the
 * search's delegate. Paging goes through the virtual showPage, which the base only reports as not
 * replaced.
 */
#include "aroundme/BaseMapViewController.h"

#include <cassert>

#include "aroundme/TTAnnotation.h"
#include "aroundme/TTBubbleView.h"
#include "platform/foundation/Log.h"
#include "platform/kits/MapAnnotationView.h"
#include "platform/kits/MapCalloutView.h"
#include "platform/kits/MapOverlay.h"
#include "platform/kits/MapOverlayView.h"
#include "platform/kits/MapView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "shell/TitleBar.h"

using namespace platform;

namespace quorvi {

namespace {

// Logged by the base showPage; the same text is repeated in its assert so that it also shows in
// the assertion report.
constexpr const char* kBaseMapAbstractPage = "BaseMapViewController showPage:方法必须被重写才可以使用";

struct BaseMapRouteKind {
    const char* reuseName;
    const char* picture;
};

// Only the three route kinds have an entry; any other pinType gives none, which viewForAnnotation
// uses to send route pins to getRouteAnnotationView.
std::optional<BaseMapRouteKind> baseMapRouteKind(int pinType) {
    switch (pinType) {
        case TTAnnotation::kPinBusNode:
            return BaseMapRouteKind{"bus_node", "images/icon_nav_bus.png"};
        case TTAnnotation::kPinRailNode:
            return BaseMapRouteKind{"rail_node", "images/icon_nav_rail.png"};
        case TTAnnotation::kPinRouteStep:
            return BaseMapRouteKind{"route_node", "images/icon_direction.png"};
        default:
            return std::nullopt;
    }
}

// degree matters only for route-step pins, where getRouteAnnotationView turns it into the arrow's
// rotation; the other kinds keep 0.
std::shared_ptr<TTAnnotation> baseMapRoutePin(const Coordinate& at, const std::string& title, int pinType,
                                              int degree = 0) {
    auto pin = std::make_shared<TTAnnotation>();
    pin->setCoordinate(at);
    pin->setTitle(title);
    pin->pinType = pinType;
    pin->degree = degree;
    return pin;
}

}  // namespace

// The outlet and action names must match those that buildMapLayout hands to the builder, or the
// fields stay null; the methods below check those fields before use.
void BaseMapViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using M = BaseMapViewController;
    b.outlet("mapView", &M::mapView)
        .outlet("pageView", &M::pageView)
        .outlet("previousButton", &M::previousButton)
        .outlet("nextButton", &M::nextButton)
        .outlet("pageLabel", &M::pageLabel)
        .outlet("navBgView", &M::navBgView)
        .action("nextPageAction:", &M::nextPageAction)
        .action("previousPageAction:", &M::previousPageAction);
}

void BaseMapViewController::viewDidLoad() {
    isShowPP = 0;
    BaseViewController::viewDidLoad();
    // The layout brings its own title bar, so the navigation bar is hidden.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
    if (mapView) {
        // Without this delegate the map never calls viewForAnnotation or viewForOverlay, and pins
        // keep the map's own look.
        mapView->setDelegate(sharedAs<MapViewDelegate>());
        mapView->setMapType(MapView::kMapTypeStandard);
    }
}

void BaseMapViewController::viewWillAppear(bool animated) {
    // A swipe pans the map instead of going back.
    _isUsedWithSwipeGesture = false;
    BaseViewController::viewWillAppear(animated);
    // A route left unanswered when the screen was left gets no answer, because its delegate was
    // cleared. The ends are copied out first because driveRouteFrom resets routeAsked_, which
    // would destroy a reference into it.
    if (routeAsked_) {
        const RouteEnds ends = *routeAsked_;
        driveRouteFrom(ends.from, ends.to);
    }
}

void BaseMapViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // A route that arrives after the screen was left is dropped.
    if (routeSearch_) routeSearch_->setDelegate({});
}

// With asserts compiled out, this base version only logs and shows nothing.
void BaseMapViewController::showPage(int) {
    QLOG("%s", kBaseMapAbstractPage);
    assert(false && "BaseMapViewController showPage:方法必须被重写才可以使用");
}

// Steps one page from currentPage; the override decides whether that page exists
// (MapPinPages::show refuses page 0, for example).
void BaseMapViewController::nextPageAction(Button&) {
    showPage(currentPage + 1);
}

void BaseMapViewController::previousPageAction(Button&) {
    showPage(currentPage - 1);
}

// Copies to the MapAnnotation pointer type the map takes. annotations is emptied even when there
// is no map, so a later page starts from an empty list.
void BaseMapViewController::clearPagePins() {
    if (mapView) {
        std::vector<std::shared_ptr<MapAnnotation>> old(annotations.begin(), annotations.end());
        mapView->removeAnnotations(old);
    }
    annotations.clear();
}

void BaseMapViewController::addPagePins() {
    if (!mapView) return;
    std::vector<std::shared_ptr<MapAnnotation>> pins(annotations.begin(), annotations.end());
    mapView->addAnnotations(pins);
}

// Null entries are skipped. The fitted region is scaled by kFitMargin (1.1) so pins do not sit on
// the edge; when regionThatFits gives none, the map keeps its region.
void BaseMapViewController::mapViewAutoFit(const std::vector<std::shared_ptr<TTAnnotation>>& list) {
    if (list.empty() || !mapView) return;
    std::vector<Coordinate> coordinates;
    for (const auto& annotation : list) {
        if (!annotation) continue;
        const Coordinate c = annotation->coordinate();
        QLOG("%.4f, %.4f", c.latitude, c.longitude);
        coordinates.push_back(c);
    }
    if (auto region = MapGeometry::regionThatFits(coordinates, kFitMargin)) mapView->setRegion(*region, true);
}

void BaseMapViewController::driveRouteFrom(const std::shared_ptr<TTAnnotation>& from,
                                           const std::shared_ptr<TTAnnotation>& to) {
    // Old route lines are removed before asking, so only one route is drawn at a time.
    if (!from || !to || !mapView) return;
    mapView->removeOverlays(mapView->overlays());
    MapDrivingRoutePlanOption option;
    option.from = {from->coordinate(), from->title()};
    option.to = {to->coordinate(), to->title()};
    option.drivingPolicy = 0;
    // Each request gets a fresh search object, replacing the previous one that viewWillDisappear
    // would otherwise detach.
    routeSearch_ = std::make_shared<MapRouteSearch>();
    routeSearch_->setDelegate(sharedAs<MapRouteSearchDelegate>());
    // routeAsked_ is set only after drivingSearch accepts the request, so a refused request is not
    // asked again when the screen comes back.
    routeAsked_.reset();
    if (!routeSearch_->drivingSearch(option)) {
        QLOG("BaseMapViewController-----search failed");
        return;
    }
    routeAsked_ = RouteEnds{from, to};
}

void BaseMapViewController::onGetDrivingRouteResult(MapRouteSearch&, const MapDrivingRouteResult& result, int error) {
    QLOG("onGetDrivingRouteResult:error:%d", error);
    // Any answer, found or not, ends the wait, so viewWillAppear does not ask it again.
    routeAsked_.reset();
    // A route that could not be found leaves the pins shown; only a route replaces them.
    if (error != kRouteNoError || result.routes.empty() || !mapView) return;
    // Removes every pin on the map, page pins included; the annotations list still holds them, so
    // clearPagePins later removes nothing extra.
    mapView->removeAnnotations(mapView->annotations());
    mapView->removeOverlays(mapView->overlays());
    const MapDrivingRouteLine& route = result.routes.front();
    const size_t n = route.steps.size();
    std::vector<MapPoint> shape;
    // Step 0 also adds the start pin and the last step the destination pin, each next to that
    // step's own arrow pin. Every step's points are appended in order into one shape; with three
    // steps that gives start + arrow, arrow, destination + arrow.
    for (size_t i = 0; i < n; ++i) {
        const MapDrivingStep& step = route.steps[i];
        if (i == 0) {
            mapView->addAnnotation(baseMapRoutePin(route.starting.location, kMyPositionTitle, TTAnnotation::kPinMyPosition));
        } else if (i == n - 1) {
            mapView->addAnnotation(baseMapRoutePin(route.terminal.location, kDestinationTitle, TTAnnotation::kPinRouteEnd));
        }
        mapView->addAnnotation(baseMapRoutePin(step.entrace.location, step.entraceInstruction,
                                               TTAnnotation::kPinRouteStep, step.direction * 30));
        shape.insert(shape.end(), step.points.begin(), step.points.end());
    }
    // Way points reuse the route-step kind with degree 0, so their arrows are not rotated.
    for (const auto& way : route.wayPoints)
        mapView->addAnnotation(baseMapRoutePin(way.location, way.title, TTAnnotation::kPinRouteStep));
    mapView->addOverlay(MapPolyline::polylineWithPoints(shape.data(), shape.size()));
}

// "images/icon_nav_bus.png" becomes "mapapi.bundle/images/icon_nav_bus.png".
std::optional<std::string> BaseMapViewController::mapResourcePath(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return "mapapi.bundle/" + name;
}

// The route kinds return none here, which lets viewForAnnotation hand them to
// getRouteAnnotationView. Start, end and my-position use these application pictures instead.
std::optional<std::string> BaseMapViewController::pinImageName(int pinType) {
    switch (pinType) {
        case TTAnnotation::kPinMulti: return "map_annotation_multi.png";
        case TTAnnotation::kPinRouteStart: return "map_annotation_start.png";
        case TTAnnotation::kPinRouteEnd: return "map_annotation_end.png";
        case TTAnnotation::kPinMyPosition: return "map_annotation_my.png";
        case TTAnnotation::kPinDefault: return "ic_pin_default.png";
        case TTAnnotation::kPinEntertainment: return "ic_pin_entertainment.png";
        case TTAnnotation::kPinFood: return "ic_pin_food.png";
        case TTAnnotation::kPinWomen: return "ic_pin_women.png";
        case TTAnnotation::kPinHotel: return "ic_pin_hotel.png";
        case TTAnnotation::kPinLife: return "ic_pin_life.png";
        case TTAnnotation::kPinPartner: return "ic_pin_partner.png";
        case TTAnnotation::kPinMovie: return "ic_pin_movie.png";
        case TTAnnotation::kPinShopping: return "ic_pin_shopping.png";
        case TTAnnotation::kPinTravel: return "ic_pin_travel.png";
        default: return std::nullopt;
    }
}

// Each route kind has its own reuse pool, named by baseMapRouteKind. Image and transform are set
// on every call, because a reused view still carries the last pin's rotation.
std::shared_ptr<MapAnnotationView> BaseMapViewController::getRouteAnnotationView(
    MapView& map, const std::shared_ptr<TTAnnotation>& annotation) {
    auto kind = baseMapRouteKind(annotation->pinType);
    if (!kind) return nullptr;
    auto view = map.dequeueReusableAnnotationViewWithIdentifier(kind->reuseName);
    if (!view) {
        view = std::make_shared<MapAnnotationView>(annotation, kind->reuseName);
        view->setCanShowCallout(true);
    }
    if (annotation->pinType == TTAnnotation::kPinRouteStep) view->requestRedraw();
    auto path = mapResourcePath(kind->picture);
    view->setImage(path ? Image::named(*path) : nullptr);
    // The arrow points the way the step drives.
    view->setTransform(annotation->pinType == TTAnnotation::kPinRouteStep
                           ? Transform::rotate(annotation->degree * 3.14159265358979323846 / 180.0)
                           : Transform::identity());
    view->setAnnotation(annotation);
    return view;
}

// Only TTAnnotation pins get a view here; any other annotation gets nullptr. Pin-picture kinds
// share the kPinIdentifier pool and are shifted by kPinOffsetY.
std::shared_ptr<MapAnnotationView> BaseMapViewController::viewForAnnotation(
    MapView& map, const std::shared_ptr<MapAnnotation>& plain) {
    auto annotation = std::dynamic_pointer_cast<TTAnnotation>(plain);
    if (!annotation) return nullptr;
    auto view = map.dequeueReusableAnnotationViewWithIdentifier(kPinIdentifier);
    if (!view) {
        view = std::make_shared<MapAnnotationView>(annotation, kPinIdentifier);
        view->setCanShowCallout(true);
    } else {
        view->prepareForReuse();
    }
    view->setAnnotation(annotation);
    if (auto picture = pinImageName(annotation->pinType)) {
        view->setImage(Image::named(*picture));
        view->setCenterOffset({0, kPinOffsetY});
    } else if (baseMapRouteKind(annotation->pinType)) {
        // Route kinds replace the view dequeued above with one from their own pool.
        view = getRouteAnnotationView(map, annotation);
    }
    if (!view) return nullptr;
    // With fromType 3 or the user's own pin, no bubble is shown.
    if (fromType == 3 || annotation->isMe != 0) {
        // A reused pin must not keep the bubble of the pin it was.
        view->setCalloutView(nullptr);
        return view;
    }
    // A new 220 × 140 bubble is built on every call. Its delegate is this controller, so touches
    // on the bubble come back through BubbleViewDelegate.
    auto bubble = TTBubbleView::make(Rect{0, 0, 220, 140});
    bubble->setAnnotation(annotation);
    bubble->setDelegate(sharedAs<BubbleViewDelegate>());
    view->setCalloutView(std::make_shared<MapCalloutView>(bubble));
    return view;
}

std::shared_ptr<MapOverlayView> BaseMapViewController::viewForOverlay(MapView&, const std::shared_ptr<MapOverlay>& overlay) {
    // Only polylines, the route drawn by onGetDrivingRouteResult, get a view: a 3-point line in
    // blue at 0.7 alpha.
    if (!std::dynamic_pointer_cast<MapPolyline>(overlay)) return nullptr;
    auto view = std::make_shared<MapOverlayView>(overlay);
    view->fillColor = Color::rgba(0, 1, 1, 1.0);
    view->strokeColor = Color::rgba(0, 0, 1, 0.7);
    view->lineWidth = 3;
    return view;
}

// The views are stacked down the 568-point screen: the map starts below the 44-point title bar and
// is 494 tall, ending at 538, where the 30-point page bar fills the rest. The outlet and action
// names match those in bindings.
std::shared_ptr<View> BaseMapViewController::buildMapLayout(LayoutBuilder& b, const char* title) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::white());

    auto map = std::make_shared<MapView>(Rect{0, 44, 320, 494});
    root->addSubview(map);
    b.outlet("mapView", map);

    const TitleBar navi = TitleBar::make(TitleBar::Title{title});
    root->addSubview(navi.bar);
    b.outlet("navBgView", navi.bar);
    b.action(navi.back, "backAction:");

    auto page = std::make_shared<View>(Rect{0, 538, 320, 30});
    page->setBackgroundColor(Color::white(1, 0.9));
    auto previous = std::make_shared<Button>(Rect{110, 0, 60, 30});
    previous->setTitle(std::string("上一页"));
    auto next = std::make_shared<Button>(Rect{190, 0, 60, 30});
    next->setTitle(std::string("下一页"));
    auto label = std::make_shared<Label>(Rect{130, 5, 60, 20});
    label->setFont(Font::systemFont(13));
    label->setTextAlignment(TextAlignment::Center);
    page->addSubview(previous);
    page->addSubview(label);
    page->addSubview(next);
    root->addSubview(page);
    b.outlet("pageView", page);
    b.outlet("previousButton", previous);
    b.outlet("nextButton", next);
    b.outlet("pageLabel", label);
    b.action(previous, "previousPageAction:");
    b.action(next, "nextPageAction:");
    return root;
}

}  // namespace quorvi
