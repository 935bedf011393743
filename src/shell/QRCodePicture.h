#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Image;
}

namespace quorvi {

// The QR picture of a voucher code, as the shop's scanner reads it: black modules on white (or on
// nothing), a quiet margin of three modules round the symbol, the smallest symbol that holds the code.
class QRCodePicture {
  public:
    static constexpr int kQuietModules = 3;
    // What lies under the light modules: white paper, or nothing, so the view's own ground shows.
    enum class Ground { White, Transparent };

    // The module matrix of a code: `width` modules a side, row by row, true for a dark module.
    struct Symbol {
        int width = 0;
        std::vector<bool> dark;
        bool isDark(int x, int y) const { return dark[static_cast<size_t>(y) * width + x]; }
    };

    // Level L, 8-bit mode, case kept; none for an empty code or one too long for any symbol.
    static std::optional<Symbol> symbolOf(const std::string& code);

    // A square picture `side` points wide at `scale` pixels a point (the device's when none);
    // each module is side / (modules + 6) points. None when the code gives no symbol or the
    // side is too small for one pixel a module.
    static std::shared_ptr<platform::Image> imageOf(const std::string& code, double side,
                                                    std::optional<double> scale = std::nullopt,
                                                    Ground ground = Ground::White);
};

}  // namespace quorvi
