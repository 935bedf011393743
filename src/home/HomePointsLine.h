#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quorvi {

// The line below Home's bar: the customer's points, or the link to log in.
class HomePointsLine {
  public:
    // The points held and whether the customer subscribes to the regional carrier. A logged-in
    // customer's are kept in the app's context after `loaded`; nobody's are not.
    static void load(std::function<void(std::optional<std::string> points, bool carrierSubscriber)> loaded);
    // Whether the device keeps a login.
    static bool loginKept();
    static std::string text(const std::optional<std::string>& points);
};

}  // namespace quorvi
