/*
 * Shrinks an RGBA picture by averaging boxes of whole source pixels, one source row at a time. The
 * constructor splits each axis into spans with boxEdges. addRow adds each pixel into the sums of
 * the kept column its x falls in. Once enough source rows have arrived to finish the current kept
 * row, it writes that row to out_ and clears the sums, so rows must come top to bottom.
 */
#include "platform/kits/BoxAverager.h"

#include <algorithm>

namespace platform {

namespace {

// Where each of `count` equal spans of `from` begins, and where the last ends.
std::vector<int> boxEdges(int from, int count) {
    // One more edge than spans, and the last edge equals from. For example, from 5 and count 2
    // give edges 0, 2, 5, so columns 0–1 feed the first kept pixel and columns 2–4 the second.
    std::vector<int> edges(static_cast<size_t>(count) + 1);
    for (int i = 0; i <= count; ++i)
        edges[static_cast<size_t>(i)] = static_cast<int>(static_cast<int64_t>(i) * from / count);
    return edges;
}

}  // namespace

BoxAverager::BoxAverager(PixelSize from, PixelSize to)
    : to_(to),
      xs_(boxEdges(from.width, to.width)),
      ys_(boxEdges(from.height, to.height)),
      sums_(static_cast<size_t>(to.width) * 5),
      out_(static_cast<size_t>(to.width) * to.height * 4) {}

void BoxAverager::addRow(const std::uint8_t* row) {
    if (keptRow_ >= to_.height) return;
    for (int tx = 0; tx < to_.width; ++tx) {
        std::uint64_t* s = &sums_[static_cast<size_t>(tx) * 5];
        for (int x = xs_[static_cast<size_t>(tx)]; x < xs_[static_cast<size_t>(tx) + 1]; ++x) {
            const std::uint8_t* p = row + static_cast<size_t>(x) * 4;
            s[0] += std::uint64_t{p[0]} * p[3];
            s[1] += std::uint64_t{p[1]} * p[3];
            s[2] += std::uint64_t{p[2]} * p[3];
            s[3] += p[3];
            s[4] += 1;
        }
    }
    if (++y_ < ys_[static_cast<size_t>(keptRow_) + 1]) return;
    // The kept row is complete.
    for (int tx = 0; tx < to_.width; ++tx) {
        const std::uint64_t* s = &sums_[static_cast<size_t>(tx) * 5];
        std::uint8_t* p = out_.data() + (static_cast<size_t>(keptRow_) * to_.width + tx) * 4;
        // Colour is the alpha-weighted sum divided by the alpha total, rounded to nearest, so a
        // kept pixel of red (255,a255) and clear (0,a0) stays red 255. All-transparent boxes get
        // colour 0.
        for (int c = 0; c < 3; ++c) p[c] = s[3] ? static_cast<std::uint8_t>((s[c] + s[3] / 2) / s[3]) : 0;
        // Alpha is the plain mean over the box, rounded. In the example above, (255 + 1) / 2 gives
        // 128.
        p[3] = static_cast<std::uint8_t>((s[3] + s[4] / 2) / s[4]);
    }
    std::fill(sums_.begin(), sums_.end(), 0);
    ++keptRow_;
}

}  // namespace platform
