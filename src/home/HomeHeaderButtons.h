#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

class ADInfo;

// What the buttons above and on Home's header open, each on the shell's stack.
class HomeHeaderButtons {
  public:
    static void openScanner();
    // The deals of the list's last query on the map.
    static void openMap(const platform::Json& listParameters);
    static void openTravel();
    static void openGroupPurchases();
    static void openRankingList();
    // Entry `index` of `ads`; nothing outside them.
    static void openAd(const std::vector<std::shared_ptr<ADInfo>>& ads, int index);
};

}  // namespace quorvi
