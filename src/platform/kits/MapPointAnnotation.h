#pragma once

#include <string>

#include "platform/kits/MapAnnotation.h"

namespace platform {

// The plain annotation: a coordinate, a title and a subtitle, each settable.
class MapPointAnnotation : public MapAnnotation {
  public:
    Coordinate coordinate() const override { return coordinate_; }
    void setCoordinate(const Coordinate& coordinate) { coordinate_ = coordinate; }
    std::string title() const override { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    std::string subtitle() const override { return subtitle_; }
    void setSubtitle(std::string subtitle) { subtitle_ = std::move(subtitle); }

  private:
    Coordinate coordinate_;
    std::string title_;
    std::string subtitle_;
};

}  // namespace platform
