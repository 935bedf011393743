/*
 * Keeps an ordered list of segments, each a title or an image with an enabled flag, and one
 * selected index that follows its segment as others are inserted or removed. A lift inside the
 * control reaches endTracking, which finds the segment by slicing the bounds equally in
 * segmentAtPoint, then sends ValueChanged. setSelectedSegmentIndex changes the selection without
 * sending anything.
 */
#include "platform/ui/SegmentedControl.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextMeasure.h"

namespace platform {

SegmentedControl::SegmentedControl() = default;

// Only this constructor sizes the control to fit its contents.
SegmentedControl::SegmentedControl(const std::vector<std::string>& titles) {
    for (const auto& t : titles) segments_.push_back({t, nullptr, true});
    setSize(sizeThatFits({}));
}

SegmentedControl::SegmentedControl(const Rect& frame) : Control(frame) {}

void SegmentedControl::insert(Segment segment, int index) {
    // Out-of-range indexes prepend or append: with three segments, 7 becomes 3 and -2 becomes 0.
    index = std::clamp(index, 0, numberOfSegments());
    segments_.insert(segments_.begin() + index, std::move(segment));
    // Keeps the selection on the same segment: with 1 selected, an insert at 1 makes the selection
    // 2.
    if (selected_ >= index && selected_ != kNoSegment) ++selected_;
    setNeedsLayout();
}

void SegmentedControl::insertSegment(const std::string& title, int index, bool) {
    insert({title, nullptr, true}, index);
}

void SegmentedControl::insertSegment(std::shared_ptr<Image> image, int index, bool) {
    insert({"", std::move(image), true}, index);
}

void SegmentedControl::removeSegment(int index, bool) {
    if (!valid(index)) return;
    segments_.erase(segments_.begin() + index);
    // Removing the selected segment clears the selection; removing one before it shifts the
    // selection down by one.
    if (selected_ == index)
        selected_ = kNoSegment;
    else if (selected_ > index)
        --selected_;
    setNeedsLayout();
}

void SegmentedControl::removeAllSegments() {
    segments_.clear();
    selected_ = kNoSegment;
}

void SegmentedControl::setTitle(const std::string& title, int segment) {
    if (!valid(segment)) return;
    segments_[segment].title = title;
    // A segment shows a title or an image: setting one clears the other.
    segments_[segment].image.reset();
}

std::string SegmentedControl::titleForSegment(int segment) const {
    return valid(segment) ? segments_[segment].title : "";
}

void SegmentedControl::setImage(std::shared_ptr<Image> image, int segment) {
    if (!valid(segment)) return;
    segments_[segment].image = std::move(image);
    segments_[segment].title.clear();
}

std::shared_ptr<Image> SegmentedControl::imageForSegment(int segment) const {
    return valid(segment) ? segments_[segment].image : nullptr;
}

void SegmentedControl::setEnabled(bool enabled, int segment) {
    if (valid(segment)) segments_[segment].enabled = enabled;
}

bool SegmentedControl::isEnabledForSegment(int segment) const {
    return valid(segment) && segments_[segment].enabled;
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    selected_ = valid(index) ? index : kNoSegment;
}

int SegmentedControl::segmentAtPoint(Point p) const {
    Rect b = bounds();
    if (segments_.empty() || !b.contains(p)) return kNoSegment;
    double w = b.size.width / numberOfSegments();
    // Example: 300 wide with three segments makes w 100, so x 250 gives floor(2.5) = 2; the clamp
    // keeps the result within 0 to count - 1.
    return std::clamp(static_cast<int>(std::floor((p.x - b.origin.x) / w)), 0, numberOfSegments() - 1);
}

void SegmentedControl::endTracking(const Touch& touch, bool inside) {
    if (!inside) return;
    int segment = segmentAtPoint(touch.locationInView(this));
    // A lift outside the control or on a disabled segment changes nothing.
    if (segment == kNoSegment || !segments_[segment].enabled) return;
    if (momentary_) {
        // selected_ is cleared before the actions run, so they read kNoSegment.
        selected_ = kNoSegment;
        sendActionsForControlEvents(ControlEvents::ValueChanged);
        return;
    }
    if (segment == selected_) return;
    selected_ = segment;
    sendActionsForControlEvents(ControlEvents::ValueChanged);
}

Size SegmentedControl::sizeThatFits(Size) const {
    // Every segment is as wide as the widest one, plus padding.
    double widest = 0;
    for (const auto& s : segments_) {
        double w = s.image ? s.image->size().width : TextMeasure::lineWidth(s.title, font_);
        widest = std::max(widest, w);
    }
    // Example: widest content 60 with three segments gives ceil(80 * 3) = 240 by 29; with no
    // segments the width is 0.
    return {std::ceil((widest + 20) * numberOfSegments()), 29};
}

}  // namespace platform
