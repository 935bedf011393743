#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/kits/GeoCodeSearch.h"

namespace platform {

// What the map kit answers to one reverse-geocode request.
struct ReverseGeocodeAnswer {
    int error = kSearchNoError;
    std::optional<ReverseGeoCodeResult> result;

    static ReverseGeocodeAnswer address(AddressComponent detail, std::string address = "");
    static ReverseGeocodeAnswer failure(int error);
};

// Plays the map service's back end for reverse geocoding: tests and the
// console install a script, or hold requests and answer them one by one.
class MapServicesController {
  public:
    // Runs on the main loop for each accepted request; none holds the request
    // until answerPending. Without a script every request is held.
    using Script = std::function<std::optional<ReverseGeocodeAnswer>(const Coordinate& point)>;

    static void setScript(Script script);
    static void setAcceptsRequests(bool accepts);

    // Every accepted request's point, in order.
    static std::vector<Coordinate> requests();
    static size_t pendingCount();
    // Answers the oldest held request; its delegate hears it from the main
    // loop. False when none is held.
    static bool answerPending(const ReverseGeocodeAnswer& answer);

    // No script, accepting, nothing recorded or held.
    static void reset();

  private:
    friend class GeoCodeSearch;

    struct Pending {
        std::weak_ptr<GeoCodeSearch> search;
        Coordinate point;
    };
    struct State {
        std::mutex mutex;
        Script script;
        bool accepts = true;
        std::vector<Coordinate> requests;
        std::vector<Pending> pending;
    };
    static State& state();
    // Called on the main loop for an accepted request.
    static void handle(const std::weak_ptr<GeoCodeSearch>& search, const Coordinate& point);
    static void deliver(const std::weak_ptr<GeoCodeSearch>& search, const ReverseGeocodeAnswer& answer);
};

}  // namespace platform
