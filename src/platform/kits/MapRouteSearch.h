#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/kits/Coordinate.h"
#include "platform/kits/MapGeometry.h"

namespace platform {

class MapRouteSearch;

// Error codes of a route answer.
constexpr int kRouteNoError = 0;
constexpr int kRouteNotFound = 4;
constexpr int kRouteNetworkError = 2;

struct MapPlanNode {
    Coordinate pt;
    std::string name;
};

struct MapDrivingRoutePlanOption {
    MapPlanNode from;
    MapPlanNode to;
    int drivingPolicy = 0;
};

struct MapRouteNode {
    Coordinate location;
    std::string title;
};

struct MapDrivingStep {
    MapRouteNode entrace;
    std::string entraceInstruction;
    // In units of 30 degrees clockwise from north (0 to 11).
    int direction = 0;
    std::vector<MapPoint> points;
};

struct MapDrivingRouteLine {
    MapRouteNode starting;
    MapRouteNode terminal;
    std::vector<MapDrivingStep> steps;
    std::vector<MapRouteNode> wayPoints;
    int distance = 0;  // metres
};

struct MapDrivingRouteResult {
    std::vector<MapDrivingRouteLine> routes;
};

class MapRouteSearchDelegate {
  public:
    virtual ~MapRouteSearchDelegate() = default;
    // The result has no routes when error is not kRouteNoError.
    virtual void onGetDrivingRouteResult(MapRouteSearch& search, const MapDrivingRouteResult& result,
                                         int error) = 0;
};

// The driving-route search. A search the kit starts is answered later, from the main run loop,
// with the route the local rule plans for its two points (the same steps for the same points):
// east or west first, then north or south, turning once. Tests hold searches and answer or fail
// them one by one, or make the kit refuse to start them. Hold searches in a shared_ptr: an
// answer for a search that has gone, or whose delegate has gone, is dropped.
class MapRouteSearch : public std::enable_shared_from_this<MapRouteSearch> {
  public:
    std::shared_ptr<MapRouteSearchDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<MapRouteSearchDelegate> delegate) { delegate_ = std::move(delegate); }

    // False when the kit refuses (an invalid point, or refusing is switched on); no answer follows.
    bool drivingSearch(const MapDrivingRoutePlanOption& option);

    // The route the kit plans between two points.
    static MapDrivingRouteLine plannedRoute(const MapPlanNode& from, const MapPlanNode& to);

    // The switches of the headless kit, and the searches held.
    static void setRefusing(bool refusing);
    static void setHolding(bool holding);
    static size_t heldCount();
    // The oldest held search gets its planned route, or fails with the error code.
    static void answerHeld();
    static void failHeld(int error);
    // Every search started since the last reset, oldest first.
    static const std::vector<MapDrivingRoutePlanOption>& startedSearches();
    static void reset();

  private:
    void deliver(const MapDrivingRouteResult& result, int error);

    std::weak_ptr<MapRouteSearchDelegate> delegate_;
};

}  // namespace platform
