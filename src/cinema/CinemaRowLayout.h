#pragma once

namespace quorvi {

class CellLayout;

// The parts the cinema rows lay out alike: the bold name with the deal and seat badges beside it,
// and the price "或" points line.
class CinemaRowLayout {
  public:
    static void nameAndBadges(CellLayout& layout, double nameWidth, const char* nameOutlet);
    static void priceOrPoints(CellLayout& layout, const char* priceOutlet);
};

}  // namespace quorvi
