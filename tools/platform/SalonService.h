#pragma once

namespace quorvi {

class ActionTable;

// The stand-in's actions of salon booking (salons, services, stylists with photos, likes and comments, slots, bookings).
class SalonService {
  public:
    static void addActions(ActionTable& table);
};

}  // namespace quorvi
