#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

namespace platform {

class Image;
class ScreenScope;
class View;

// The pictures image views show on screen (not a button's: the screen prints a button by its
// face; nor separator lines and bundle icons inside rows), numbered from 1 in screen order (back to front,
// parents first), for the console:
//
//     picture 1: 320x150 "ad_1.jpg"
//     picture 2: 140x140 QR "7001234567"
//     ██████████████████████████████████
//     ██ ▄▄▄▄▄ █▀▄█ ▀ ▀█▄ ▄ █ ▄▄▄▄▄ ████
//     ...
//
// The size is the view's, in points; the name is the bundle picture's, or the end of a
// downloaded picture's address. A QR picture follows as a scannable block (QRBlock).
class ScreenPictures {
  public:
    struct Shown {
        std::shared_ptr<Image> picture;
        Size viewSize;
        std::shared_ptr<View> view;
    };

    static std::vector<Shown> list(const ScreenScope& scope);
    // A picture as its line reads, without the block: `320x150 "ad_1.jpg"`, `60x60 (640x480 pixels)`.
    static std::string sizeAndName(const Image& picture, Size viewSize);
    // One line a picture (and a QR picture's block); empty when none shows.
    static std::string describe(const ScreenScope& scope);
};

}  // namespace platform
