/*
 * Plans and answers driving-route searches without a network, from state shared by every search.
 * drivingSearch checks the refusing switch and both points, records the option, and then either
 * posts an answer to the main run loop or queues the search while holding is on. answerHeld and
 * failHeld take queued searches oldest first and post their answers. plannedRoute builds an
 * L-shaped route of at most two legs, and deliver passes each answer to the live delegate.
 */
#include "platform/kits/MapRouteSearch.h"

#include <cmath>
#include <cstdio>
#include <deque>

#include "platform/foundation/RunLoop.h"

namespace platform {

namespace {

// A queued search is held weakly, so a search destroyed while queued is dropped when its turn
// comes.
struct MapRouteHeld {
    std::weak_ptr<MapRouteSearch> search;
    MapDrivingRoutePlanOption option;
};

// The refusing and holding switches, the queue of held searches, and every accepted option (held
// ones too), in order.
struct MapRouteState {
    bool refusing = false;
    bool holding = false;
    std::deque<MapRouteHeld> held;
    std::vector<MapDrivingRoutePlanOption> started;
};

// A function-local static, so all searches share one state, which is built on first use.
MapRouteState& mapRouteState() {
    static MapRouteState state;
    return state;
}

// The compass word and the 30-degree direction of a leg.
struct MapRouteHeading {
    const char* word;
    int direction;
};

// Bearings fall into four 90-degree sectors centred on the compass points, e.g. 100 gives east
// with direction 3 (3 × 30 = 90 degrees).
MapRouteHeading mapRouteHeading(double bearing) {
    if (bearing < 45 || bearing >= 315) return {"北", 0};
    if (bearing < 135) return {"东", 3};
    if (bearing < 225) return {"南", 6};
    return {"西", 9};
}

// Rounds to the nearest whole metre, e.g. 1234.6 becomes "1235米".
std::string mapRouteMetres(double metres) {
    char text[32];
    std::snprintf(text, sizeof text, "%d米", static_cast<int>(std::lround(metres)));
    return text;
}

std::vector<MapPoint> mapRouteShape(const Coordinate& a, const Coordinate& b) {
    return {MapGeometry::mapPointForCoordinate(a), MapGeometry::mapPointForCoordinate(b)};
}

}  // namespace

// The corner keeps from's latitude and takes to's longitude, so the first leg runs east or west
// and the second runs north or south.
MapDrivingRouteLine MapRouteSearch::plannedRoute(const MapPlanNode& from, const MapPlanNode& to) {
    MapDrivingRouteLine line;
    line.starting = {from.pt, from.name};
    line.terminal = {to.pt, to.name};
    const Coordinate corner{from.pt.latitude, to.pt.longitude};
    const double eastWest = MapGeometry::metresBetween(from.pt, corner);
    const double northSouth = MapGeometry::metresBetween(corner, to.pt);
    const std::string start = from.name.empty() ? "起点" : from.name;
    const std::string end = to.name.empty() ? "终点" : to.name;
    std::vector<std::pair<Coordinate, Coordinate>> legs;
    // A leg shorter than one metre is skipped; when both are skipped (the same point twice) the
    // route has no steps and a distance of 0.
    if (eastWest >= 1) legs.emplace_back(from.pt, corner);
    // Without an east-west leg, the north-south leg starts at from's point and not at the corner.
    if (northSouth >= 1) legs.emplace_back(eastWest >= 1 ? corner : from.pt, to.pt);
    for (size_t i = 0; i < legs.size(); ++i) {
        const auto& [a, b] = legs[i];
        const auto heading = mapRouteHeading(MapGeometry::bearing(a, b));
        MapDrivingStep step;
        step.entrace = {a, ""};
        step.direction = heading.direction;
        const std::string metres = mapRouteMetres(MapGeometry::metresBetween(a, b));
        // In the first branch, "从" + start already yields a std::string, so the word can be
        // appended; the second branch needs std::string(heading.word) to avoid adding two raw
        // pointers.
        step.entraceInstruction = i == 0 ? "从" + start + "出发，向" + heading.word + "行驶" + metres
                                         : "转弯，向" + std::string(heading.word) + "行驶" + metres;
        if (i + 1 == legs.size()) step.entraceInstruction += "，到达" + end;
        step.points = mapRouteShape(a, b);
        line.steps.push_back(step);
        // The legs are rounded one by one before they are summed, e.g. 120.4 + 79.6 gives 120 + 80
        // = 200.
        line.distance += static_cast<int>(std::lround(MapGeometry::metresBetween(a, b)));
    }
    return line;
}

bool MapRouteSearch::drivingSearch(const MapDrivingRoutePlanOption& option) {
    auto& state = mapRouteState();
    // A refused search is not recorded and gets no answer.
    if (state.refusing || !option.from.pt.isValid() || !option.to.pt.isValid()) return false;
    state.started.push_back(option);
    if (state.holding) {
        state.held.push_back({weak_from_this(), option});
        return true;
    }
    std::weak_ptr<MapRouteSearch> weak = weak_from_this();
    // The answer is posted, so it never arrives during this call; a search not owned by a
    // shared_ptr has an empty weak pointer, and its answer is dropped.
    RunLoop::main().post([weak, option] {
        auto search = weak.lock();
        if (!search) return;
        MapDrivingRouteResult result;
        result.routes.push_back(plannedRoute(option.from, option.to));
        search->deliver(result, kRouteNoError);
    });
    return true;
}

void MapRouteSearch::deliver(const MapDrivingRouteResult& result, int error) {
    // Keeps the search alive while the delegate runs, in case the delegate drops the last
    // reference to it.
    auto keep = shared_from_this();
    if (auto owner = delegate()) owner->onGetDrivingRouteResult(*this, result, error);
}

void MapRouteSearch::setRefusing(bool refusing) {
    mapRouteState().refusing = refusing;
}

void MapRouteSearch::setHolding(bool holding) {
    mapRouteState().holding = holding;
}

size_t MapRouteSearch::heldCount() {
    return mapRouteState().held.size();
}

void MapRouteSearch::answerHeld() {
    auto& state = mapRouteState();
    if (state.held.empty()) return;
    // The search is popped before the answer is posted, so heldCount falls at once while the
    // delegate hears the answer later, on the main loop.
    auto held = state.held.front();
    state.held.pop_front();
    RunLoop::main().post([held] {
        auto search = held.search.lock();
        if (!search) return;
        MapDrivingRouteResult result;
        result.routes.push_back(plannedRoute(held.option.from, held.option.to));
        search->deliver(result, kRouteNoError);
    });
}

void MapRouteSearch::failHeld(int error) {
    auto& state = mapRouteState();
    if (state.held.empty()) return;
    auto held = state.held.front();
    state.held.pop_front();
    RunLoop::main().post([held, error] {
        // A failure always carries an empty result.
        if (auto search = held.search.lock()) search->deliver({}, error);
    });
}

const std::vector<MapDrivingRoutePlanOption>& MapRouteSearch::startedSearches() {
    return mapRouteState().started;
}

void MapRouteSearch::reset() {
    // Replaces the whole state: the switches go off, and held searches are dropped without an
    // answer.
    mapRouteState() = MapRouteState{};
}

}  // namespace platform
