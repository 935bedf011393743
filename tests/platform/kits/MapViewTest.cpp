/*
 * Tests the map view stack. MapGeometry fits regions and converts coordinates to map points.
 * MapView places the annotation and overlay views it gets from its delegate, reuses annotation
 * views by identifier, and shows callouts on selection. MapRouteSearch plans simple driving
 * routes. The fixture puts a 320 by 480 map in a visible window, with MapKitOwner as delegate and
 * a UiDriver for taps and screen text. Route answers arrive only on the main loop, and held
 * searches wait for failHeld or answerHeld.
 */
#include <memory>
#include <vector>

#include "platform/foundation/RunLoop.h"
#include "platform/kits/MapAnnotationView.h"
#include "platform/kits/MapCalloutView.h"
#include "platform/kits/MapGeometry.h"
#include "platform/kits/MapOverlay.h"
#include "platform/kits/MapOverlayView.h"
#include "platform/kits/MapPointAnnotation.h"
#include "platform/kits/MapRouteSearch.h"
#include "platform/kits/MapView.h"
#include "platform/kits/MapViewDelegate.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// This delegate counts view requests, records the titles of selected pins, and gives every
// annotation a reusable "pin" view with a 100 by 60 callout.
struct MapKitOwner : MapViewDelegate {
    int viewsAsked = 0;
    std::vector<std::string> selected;
    std::shared_ptr<MapAnnotationView> viewForAnnotation(MapView& map, const std::shared_ptr<MapAnnotation>& a) override {
        ++viewsAsked;
        // Takes a view from the reuse pool when one is free, and setAnnotation below binds it to
        // the new pin either way.
        auto view = map.dequeueReusableAnnotationViewWithIdentifier("pin");
        if (!view) view = std::make_shared<MapAnnotationView>(a, "pin");
        view->setAnnotation(a);
        view->setCanShowCallout(true);
        view->setCalloutView(std::make_shared<MapCalloutView>(std::make_shared<View>(Rect{0, 0, 100, 60})));
        return view;
    }
    std::shared_ptr<MapOverlayView> viewForOverlay(MapView&, const std::shared_ptr<MapOverlay>& overlay) override {
        return std::make_shared<MapOverlayView>(overlay);
    }
    void didSelectAnnotationView(MapView&, MapAnnotationView& view) override {
        selected.push_back(view.annotation()->title());
    }
};

struct MapKitRouteListener : MapRouteSearchDelegate {
    std::vector<std::pair<MapDrivingRouteResult, int>> heard;
    void onGetDrivingRouteResult(MapRouteSearch&, const MapDrivingRouteResult& result, int error) override {
        heard.emplace_back(result, error);
    }
};

std::shared_ptr<MapPointAnnotation> mapKitPin(double latitude, double longitude, const std::string& title) {
    auto pin = std::make_shared<MapPointAnnotation>();
    pin->setCoordinate({latitude, longitude});
    pin->setTitle(title);
    return pin;
}

class MapViewTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>();
        window->makeKeyAndVisible();
        map = std::make_shared<MapView>(Rect{0, 0, 320, 480});
        window->addSubview(map);
        owner = std::make_shared<MapKitOwner>();
        map->setDelegate(owner);
        driver = std::make_unique<UiDriver>(window);
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<MapView> map;
    std::shared_ptr<MapKitOwner> owner;
    std::unique_ptr<UiDriver> driver;
};

TEST_F(MapViewTest, TheRegionThatFitsPinsIsTheirBoxWidenedByTheMargin) {
    // Latitudes 20.0 to 20.2 give centre 20.1 and span 0.2 × 1.1 = 0.22. Longitudes 110.0 to 110.4
    // give centre 110.2 and span 0.4 × 1.1 = 0.44.
    auto region = MapGeometry::regionThatFits({{20.0, 110.0}, {20.2, 110.4}}, 1.1);
    ASSERT_TRUE(region);
    EXPECT_NEAR(region->center.latitude, 20.1, 1e-9);
    EXPECT_NEAR(region->center.longitude, 110.2, 1e-9);
    EXPECT_NEAR(region->span.latitudeDelta, 0.22, 1e-9);
    EXPECT_NEAR(region->span.longitudeDelta, 0.44, 1e-9);

    // One point fits with a zero span, and an empty list gives no region.
    auto single = MapGeometry::regionThatFits({{34.7, 113.6}});
    ASSERT_TRUE(single);
    EXPECT_EQ(single->span, (CoordinateSpan{0, 0}));
    EXPECT_FALSE(MapGeometry::regionThatFits({}));

    // Converting a coordinate to a map point and back must return the same coordinate within 1e-9
    // degrees.
    const Coordinate back = MapGeometry::coordinateForMapPoint(MapGeometry::mapPointForCoordinate({34.7466, 113.6254}));
    EXPECT_NEAR(back.latitude, 34.7466, 1e-9);
    EXPECT_NEAR(back.longitude, 113.6254, 1e-9);
}

TEST_F(MapViewTest, PinsStandAtTheirCoordinatesAndLeaveTheirViewsForReuse) {
    // The region is centred on (34.75, 113.65) and spans 0.1 degrees each way over the 320 by 480
    // map.
    map->setRegion({{34.75, 113.65}, {0.1, 0.1}}, false);
    auto north = mapKitPin(34.79, 113.65, "北");
    auto south = mapKitPin(34.71, 113.61, "南");
    map->addAnnotations({north, south});
    // Adding two pins asks the delegate once for each.
    EXPECT_EQ(owner->viewsAsked, 2);
    auto northView = map->viewForAnnotation(north);
    ASSERT_TRUE(northView);
    // north shares the centre longitude 113.65, so it sits at the horizontal middle, 320 / 2 =
    // 160.
    EXPECT_NEAR(northView->center().x, 160, 1e-6);
    EXPECT_NEAR(northView->center().y, 48, 1e-6) << "0.04 of a 0.1 span above the centre of 480 points";
    // south is 0.04 west of the centre, so it lies left of 160.
    EXPECT_LT(map->viewForAnnotation(south)->center().x, 160);

    // Removing north drops its view from the map, and the reuse below shows that the view went to
    // the pool under "pin".
    map->removeAnnotation(north);
    EXPECT_EQ(map->annotations().size(), 1u);
    EXPECT_FALSE(map->viewForAnnotation(north));
    // Adding this new pin asks the delegate, which dequeues the free view.
    auto again = mapKitPin(34.75, 113.65, "中");
    map->addAnnotation(again);
    EXPECT_EQ(map->viewForAnnotation(again), northView) << "the view of the pin taken off is used again";
}

TEST_F(MapViewTest, ATapOnAPinShowsItsCalloutAndATapOnTheGroundClosesIt) {
    map->setRegion({{34.75, 113.65}, {0.1, 0.1}}, false);
    auto pin = mapKitPin(34.75, 113.65, "老店");
    map->addAnnotation(pin);
    // The driver finds the pin by its title text, and the screen text lists it as a pin with that
    // title.
    ASSERT_TRUE(driver->exists(By::text("老店")));
    EXPECT_NE(driver->screenText().find("pin \"老店\""), std::string::npos);

    // Tapping the pin selects it, tells the delegate and puts the callout into the view tree.
    driver->tap(By::text("老店"));
    EXPECT_EQ(owner->selected, std::vector<std::string>{"老店"});
    auto pinView = map->viewForAnnotation(pin);
    EXPECT_TRUE(pinView->isSelected());
    ASSERT_TRUE(pinView->calloutView()->superview());
    EXPECT_LE(pinView->calloutView()->frame().maxY(), pinView->frame().minY()) << "the callout stands above the pin";

    // (20, 460) lies on the map near its lower left corner, away from the pin at the map centre,
    // so it counts as a tap on the ground.
    window->tap({20, 460});
    EXPECT_FALSE(pinView->isSelected());
    EXPECT_FALSE(pinView->calloutView()->superview());
    EXPECT_TRUE(map->selectedAnnotations().empty());
}

TEST_F(MapViewTest, OverlaysLieUnderThePinsAndGoWhenRemoved) {
    auto pin = mapKitPin(34.75, 113.65, "店");
    map->addAnnotation(pin);
    const MapPoint points[] = {MapGeometry::mapPointForCoordinate({34.74, 113.64}),
                               MapGeometry::mapPointForCoordinate({34.76, 113.66})};
    auto line = MapPolyline::polylineWithPoints(points, 2);
    map->addOverlay(line);
    ASSERT_TRUE(map->viewForOverlay(line));
    // The overlay view is the first subview, behind the pin view that was added before it.
    EXPECT_EQ(map->subviews().front(), map->viewForOverlay(line));
    // The screen text describes the polyline with its point count, and that description is gone
    // once the overlays are removed.
    EXPECT_NE(driver->screenText().find("route line 2 points"), std::string::npos);
    map->removeOverlays(map->overlays());
    EXPECT_TRUE(map->overlays().empty());
    EXPECT_EQ(driver->screenText().find("route line"), std::string::npos);
}

class MapRouteSearchTest : public QuorviTest {
  protected:
    // Gives the from and to points with names used in the instructions. The end lies north-east of
    // the start.
    MapDrivingRoutePlanOption option() const {
        return {{{34.7466, 113.6254}, "我的位置"}, {{34.7641, 113.6794}, "火锅店"}, 0};
    }
};

TEST_F(MapRouteSearchTest, ARouteArrivesLaterOnTheMainLoopWithTheSameStepsForTheSamePoints) {
    auto listener = std::make_shared<MapKitRouteListener>();
    auto search = std::make_shared<MapRouteSearch>();
    search->setDelegate(listener);
    // drivingSearch accepts the request and returns before any answer arrives.
    ASSERT_TRUE(search->drivingSearch(option()));
    EXPECT_TRUE(listener->heard.empty()) << "never within the call";
    pump();
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].second, kRouteNoError);
    const auto& route = listener->heard[0].first.routes.at(0);
    ASSERT_EQ(route.steps.size(), 2u) << "east, then north";
    // The test pairs direction 3 with the eastward leg and direction 0 with the northward one.
    EXPECT_EQ(route.steps[0].direction, 3);
    EXPECT_EQ(route.steps[1].direction, 0);
    EXPECT_NE(route.steps[0].entraceInstruction.find("从我的位置出发，向东行驶"), std::string::npos);
    EXPECT_NE(route.steps[1].entraceInstruction.find("到达火锅店"), std::string::npos);
    // The second leg starts at the turn point, which has the start's latitude and the end's
    // longitude.
    EXPECT_EQ(route.steps[1].entrace.location, (Coordinate{34.7466, 113.6794}));
    EXPECT_EQ(route.terminal.location, option().to.pt);

    // Planning the same points directly must give the same instructions and points as the
    // delivered route.
    const auto again = MapRouteSearch::plannedRoute(option().from, option().to);
    ASSERT_EQ(again.steps.size(), 2u);
    EXPECT_EQ(again.steps[1].entraceInstruction, route.steps[1].entraceInstruction);
    EXPECT_EQ(again.steps[0].points, route.steps[0].points);

    // Both points lie on longitude 113.60, so no eastward leg is needed.
    const auto straight = MapRouteSearch::plannedRoute({{34.70, 113.60}, ""}, {{34.80, 113.60}, ""});
    EXPECT_EQ(straight.steps.size(), 1u) << "one leg when the points share a longitude";
}

TEST_F(MapRouteSearchTest, HeldSearchesAreAnsweredOrFailedOneByOneAndARefusedOneNeverAnswers) {
    auto listener = std::make_shared<MapKitRouteListener>();
    auto search = std::make_shared<MapRouteSearch>();
    search->setDelegate(listener);
    // Holding keeps searches unanswered until failHeld or answerHeld is called, and it stays on
    // for the rest of this test.
    MapRouteSearch::setHolding(true);
    ASSERT_TRUE(search->drivingSearch(option()));
    ASSERT_TRUE(search->drivingSearch(option()));
    pump();
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_EQ(MapRouteSearch::heldCount(), 2u);
    // failHeld takes the older search and answerHeld the newer one, and both answers still wait
    // for the main loop.
    MapRouteSearch::failHeld(kRouteNotFound);
    MapRouteSearch::answerHeld();
    pump();
    ASSERT_EQ(listener->heard.size(), 2u);
    EXPECT_EQ(listener->heard[0].second, kRouteNotFound);
    // A failed search brings an empty route list.
    EXPECT_TRUE(listener->heard[0].first.routes.empty());
    EXPECT_EQ(listener->heard[1].second, kRouteNoError);

    MapRouteSearch::setRefusing(true);
    // While refusing is on, drivingSearch returns false.
    EXPECT_FALSE(search->drivingSearch(option()));
    MapRouteSearch::setRefusing(false);
    EXPECT_FALSE(search->drivingSearch({{{91, 0}, ""}, {{0, 0}, ""}, 0})) << "no such point";

    // An answer for a delegate that has gone is dropped.
    ASSERT_TRUE(search->drivingSearch(option()));
    // Only the delegate is released. search itself stays alive, and its held request is answered
    // with no one to hear it.
    listener.reset();
    MapRouteSearch::answerHeld();
    pump();
    // This counts the three accepted searches of this test, and the two refused ones are not
    // recorded.
    EXPECT_EQ(MapRouteSearch::startedSearches().size(), 3u);
}

}  // namespace
