#pragma once

namespace quorvi {

class ActionTable;

// The stand-in's actions of Around me and the maps (nearby deals and merchants, malls, pins, driving routes).
class AroundMeService {
  public:
    static void addActions(ActionTable& table);
};

}  // namespace quorvi
