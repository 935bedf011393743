#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/kits/Coordinate.h"

namespace platform {

class GeoCodeSearch;

// The parts of an address the map kit names; a part it does not know is "".
struct AddressComponent {
    std::string province;
    std::string city;
    std::string district;
    std::string streetName;
    std::string streetNumber;
    bool operator==(const AddressComponent&) const = default;
};

struct ReverseGeoCodeResult {
    AddressComponent addressDetail;
    std::string address;  // the whole address as one text
    Coordinate location;  // the point asked for
};

// Error codes of a search answer.
constexpr int kSearchNoError = 0;
constexpr int kSearchResultNotFound = 1;
constexpr int kSearchNetworkError = 2;
constexpr int kSearchPermissionError = 3;

class GeoCodeSearchDelegate {
  public:
    virtual ~GeoCodeSearchDelegate() = default;
    // result is none when the search failed (error is then not kSearchNoError).
    virtual void onGetReverseGeoCodeResult(GeoCodeSearch& search,
                                           const std::optional<ReverseGeoCodeResult>& result, int error) = 0;
};

// Reverse geocoding through the map kit. Answers come from the script that
// MapServicesController holds and always arrive later, from the main run loop,
// whatever thread asked. Hold searches in a shared_ptr: an answer for a search
// that has gone, or whose delegate has gone, is dropped.
class GeoCodeSearch : public std::enable_shared_from_this<GeoCodeSearch> {
  public:
    std::shared_ptr<GeoCodeSearchDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<GeoCodeSearchDelegate> delegate) { delegate_ = std::move(delegate); }

    // False when the kit refuses the request (an invalid point, or the
    // controller told it to refuse); no answer follows a refused request.
    bool reverseGeocode(const Coordinate& point);

  private:
    friend class MapServicesController;
    void answer(const std::optional<ReverseGeoCodeResult>& result, int error);

    std::weak_ptr<GeoCodeSearchDelegate> delegate_;
};

}  // namespace platform
