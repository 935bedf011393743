#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace platform {

// A picture: a name and a size in points, and, for decoded or made pictures, RGBA pixels.
// Named pictures come from a registry of the bundle's picture names and sizes; an unknown
// name still gives a picture (of the fallback size) so layouts go on, flagged as unknown.
class Image {
  public:
    // "star", "star.png" and "star@2x.png" name the same picture.
    static std::shared_ptr<Image> named(const std::string& name);
    static void registerNamed(const std::string& name, Size size, double scale = 2.0);
    static bool isRegistered(const std::string& name);
    static void clearRegistry();
    static Size fallbackSize();
    static void setFallbackSize(Size size);

    // Decodes PNG or JPEG; none for anything else or broken data.
    static std::shared_ptr<Image> fromData(const std::vector<std::uint8_t>& data, double scale = 1.0);
    // rgba holds width*height*4 bytes, unpremultiplied; none when the size does not match.
    static std::shared_ptr<Image> fromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                             double scale = 1.0);
    // A picture of one colour (what a camera or album stand-in hands out).
    static std::shared_ptr<Image> filled(Size size, const Color& color, double scale = 1.0);

    const std::string& name() const { return name_; }
    // The address a downloaded picture came from; empty for named and made pictures.
    const std::string& source() const { return source_; }
    void setSource(std::string address) { source_ = std::move(address); }
    bool isKnown() const { return known_; }
    Size size() const { return size_; }
    double scale() const { return scale_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // RGBA of one pixel; none outside the picture or without pixels.
    std::optional<Color> pixelColor(int x, int y) const;
    // Pixels of the picture's size, made blank (clear) when it has none of its own.
    std::vector<std::uint8_t> renderedPixels() const;

    // Stretching caps are recorded; nothing is drawn.
    std::shared_ptr<Image> resizableImage(const EdgeInsets& capInsets) const;
    std::shared_ptr<Image> stretchableImage(int leftCapWidth, int topCapHeight) const;
    bool isResizable() const { return resizable_; }
    const EdgeInsets& capInsets() const { return capInsets_; }
    int leftCapWidth() const { return leftCapWidth_; }
    int topCapHeight() const { return topCapHeight_; }

    // The name, or "<w>x<h>" for unnamed pictures.
    std::string description() const;

    Image() = default;

  private:
    std::string name_;
    std::string source_;
    bool known_ = true;
    Size size_;
    double scale_ = 1;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    std::vector<std::uint8_t> pixels_;
    bool resizable_ = false;
    EdgeInsets capInsets_;
    int leftCapWidth_ = 0;
    int topCapHeight_ = 0;
};

// Encoded bytes of a picture; empty when it cannot be encoded (zero size).
std::vector<std::uint8_t> pngData(const Image& image);
// quality from 0 (smallest) to 1 (best).
std::vector<std::uint8_t> jpegData(const Image& image, double quality);

}  // namespace platform
