#pragma once

#include <memory>
#include <string>

namespace platform {
class Image;
}

namespace quorvi {

// Pictures by name. On system versions 7 and 8 a picture named name + "_os7" (suffix after any
// extension) is preferred when the bundle has one.
std::shared_ptr<platform::Image> imageWithName(const std::string& name);
// Stretchable from its middle point.
std::shared_ptr<platform::Image> resizedImageWithName(const std::string& name);
// Stretchable with caps of the whole part of width × left and height × top.
std::shared_ptr<platform::Image> resizedImageWithName(const std::string& name, float left, float top);
// Resizable with the insets given.
std::shared_ptr<platform::Image> resizeImageWithName(const std::string& name, float top, float left,
                                                     float bottom, float right);

}  // namespace quorvi
