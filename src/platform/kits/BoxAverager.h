#pragma once

#include <cstdint>
#include <vector>

#include "platform/kits/PictureScaler.h"

namespace platform {

// Averages RGBA rows, fed top to bottom, down to a size no larger in either direction: each kept
// pixel is the box of whole pixels that falls in it, colour weighted by alpha (a transparent
// pixel lends no colour). Only one kept row of sums is held, so the whole picture never needs to be.
class BoxAverager {
  public:
    BoxAverager(PixelSize from, PixelSize to);

    // The next row of the picture: from.width RGBA pixels.
    void addRow(const std::uint8_t* row);
    // The kept pixels, once every row has been added.
    std::vector<std::uint8_t> take() { return std::move(out_); }

  private:
    PixelSize to_;
    std::vector<int> xs_, ys_;  // the first source column and row of each kept one, and the end
    std::vector<std::uint64_t> sums_;  // of the kept row being filled: r·a, g·a, b·a, a, count
    std::vector<std::uint8_t> out_;
    int y_ = 0;        // the next source row
    int keptRow_ = 0;  // the kept row it falls in
};

}  // namespace platform
