#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"

namespace platform {

// Equal-width segments with a title or a picture each. A tap on another segment selects it
// and sends ValueChanged; a momentary control sends it for every tap and keeps no selection.
class SegmentedControl : public Control {
  public:
    static constexpr int kNoSegment = -1;

    SegmentedControl();
    explicit SegmentedControl(const std::vector<std::string>& titles);
    explicit SegmentedControl(const Rect& frame);

    int numberOfSegments() const { return static_cast<int>(segments_.size()); }
    void insertSegment(const std::string& title, int index, bool animated = false);
    void insertSegment(std::shared_ptr<Image> image, int index, bool animated = false);
    void removeSegment(int index, bool animated = false);
    void removeAllSegments();
    void setTitle(const std::string& title, int segment);
    std::string titleForSegment(int segment) const;
    void setImage(std::shared_ptr<Image> image, int segment);
    std::shared_ptr<Image> imageForSegment(int segment) const;
    void setEnabled(bool enabled, int segment);
    bool isEnabledForSegment(int segment) const;
    using Control::setEnabled;

    // From code: no ValueChanged. Out-of-range values mean no segment.
    int selectedSegmentIndex() const { return selected_; }
    void setSelectedSegmentIndex(int index);
    bool isMomentary() const { return momentary_; }
    void setMomentary(bool on) { momentary_ = on; }
    // The segment under a point in the control's coordinates, or kNoSegment.
    int segmentAtPoint(Point p) const;

    const Color& tintColor() const { return tintColor_; }
    void setTintColor(const Color& c) { tintColor_ = c; }

    Size sizeThatFits(Size size) const override;

  protected:
    void endTracking(const Touch& touch, bool inside) override;

  private:
    struct Segment {
        std::string title;
        std::shared_ptr<Image> image;
        bool enabled = true;
    };
    void insert(Segment segment, int index);
    bool valid(int index) const { return index >= 0 && index < numberOfSegments(); }

    std::vector<Segment> segments_;
    int selected_ = kNoSegment;
    bool momentary_ = false;
    Color tintColor_ = Color::rgb255(0, 122, 255);
    Font font_ = Font::systemFont(13);
};

}  // namespace platform
