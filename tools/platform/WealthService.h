#pragma once

namespace quorvi {

class ActionTable;

// The stand-in's actions of the customer's coupons, favourites, wealth coins and points histories.
class WealthService {
  public:
    static void addActions(ActionTable& table);
};

}  // namespace quorvi
