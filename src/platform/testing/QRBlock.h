#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Image;

// A QR picture as terminal text a phone can scan off the screen: two modules stacked in each
// character cell (▀ ▄ █ and space), inside a quiet zone of four modules. Printed for a dark
// terminal: the ink is the light modules, the blank the dark ones.
class QRBlock {
  public:
    static constexpr int kQuietModules = 4;

    // The modules of a symbol, `width` a side, row by row, true for a dark one.
    struct Modules {
        int width = 0;
        std::vector<bool> dark;
        bool isDark(int x, int y) const { return dark[static_cast<size_t>(y) * width + x]; }
    };

    // The modules of an upright black-on-white QR picture (as the app draws vouchers), read
    // back at each module's centre and checked by scanning them; none for any other picture.
    static std::optional<Modules> modulesOf(const Image& picture);
    // The lines of the block, quiet zone included, each ending in a newline.
    static std::string text(const Modules& modules);
    // The modules drawn black on white, `pixelsPerModule` a side, with the quiet zone.
    static std::shared_ptr<Image> picture(const Modules& modules, int pixelsPerModule);
};

}  // namespace platform
