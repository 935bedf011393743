#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Control.h"

namespace platform {
class Image;
}

namespace quorvi {

// A row of page dots drawn as filled circles, outlined circles or pictures (`type` 0 to 4). It is
// always at least 320 points wide, its dots centred; a finger on the left or right half turns
// one page back or on.
class TKPageControl : public platform::Control {
  public:
    // What one dot is drawn as.
    struct Dot {
        enum class Kind { Filled, Outlined, Picture };
        Kind kind = Kind::Filled;
        platform::Rect rect;  // a filled circle fills the dot square grown by 0.5 on every side
        platform::Color color;
        std::shared_ptr<platform::Image> image;
        bool current = false;
    };

    TKPageControl();
    explicit TKPageControl(std::int32_t type);
    // Only the origin is kept: the size follows the page count.
    explicit TKPageControl(const platform::Rect& frame);

    std::int32_t numberOfPages() const { return numberOfPages_; }
    void setNumberOfPages(std::int32_t pages);
    // -1 while there are no pages.
    std::int32_t currentPage() const { return currentPage_; }
    void setCurrentPage(std::int32_t page);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool on);
    bool defersCurrentPageDisplay() const { return defersCurrentPageDisplay_; }
    void setDefersCurrentPageDisplay(bool on) { defersCurrentPageDisplay_ = on; }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    std::int32_t type() const { return type_; }
    void setType(std::int32_t type);

    // Getters give the default while nothing (or nothing usable) is set.
    platform::Color onColor() const;
    void setOnColor(std::optional<platform::Color> color);
    platform::Color offColor() const;
    void setOffColor(std::optional<platform::Color> color);
    std::shared_ptr<platform::Image> onImage() const;
    void setOnImage(std::shared_ptr<platform::Image> image);
    std::shared_ptr<platform::Image> offImage() const;
    void setOffImage(std::shared_ptr<platform::Image> image);
    float dotSize() const { return dotSize_ > 0 ? dotSize_ : 4; }
    void setDotSize(float size);
    float dotSpacing() const { return dotSpacing_ > 0 ? dotSpacing_ : 6; }
    void setDotSpacing(float spacing);

    // Redraws the current page when its display is deferred.
    void updateCurrentPageDisplay() { setNeedsDisplay(); }
    platform::Size sizeForNumberOfPages(std::int32_t pages) const;

    // What a drawing now would show, and what the last drawing showed.
    std::vector<Dot> dotsToDraw() const;
    const std::vector<Dot>& drawnDots() const { return drawnDots_; }
    void drawRect(const platform::Rect& rect) override;

  protected:
    void sizeDidChange() override;
    void endTracking(const platform::Touch& touch, bool inside) override;

  private:
    void fitSize();

    std::int32_t numberOfPages_ = 0;
    std::int32_t currentPage_ = 0;
    bool hidesForSinglePage_ = false;
    bool defersCurrentPageDisplay_ = false;
    bool wrap_ = false;
    std::int32_t type_ = 0;
    std::optional<platform::Color> onColor_;
    std::optional<platform::Color> offColor_;
    std::shared_ptr<platform::Image> onImage_;
    std::shared_ptr<platform::Image> offImage_;
    float dotSize_ = 0;
    float dotSpacing_ = 0;
    std::vector<Dot> drawnDots_;
};

}  // namespace quorvi
