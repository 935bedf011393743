#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ScrollView.h"
#include "platform/ui/ScrollViewDelegate.h"

namespace platform {
class GestureRecognizer;
class Image;
class ImageView;
class TapGestureRecognizer;
}  // namespace platform

namespace quorvi {

// Full-screen photos paged sideways without end (after the last comes the first again) through
// three pages that are refilled as the user pages. The middle picture zooms up to three times,
// by pinching or by a double tap. It pages either picture addresses or pictures.
class MRImgShowView : public platform::ScrollView, public virtual platform::ScrollViewDelegate {
  public:
    static constexpr double kMaxZoom = 3;
    static constexpr const char* kLeft = "imgLeft";
    static constexpr const char* kCenter = "imgCenter";
    static constexpr const char* kRight = "imgRight";

    explicit MRImgShowView(const platform::Rect& frame);
    std::string className() const override { return "MRImgShowView"; }

    static std::shared_ptr<MRImgShowView> initWithFrame(const platform::Rect& frame,
                                                        const std::vector<std::string>& addresses, int index);
    static std::shared_ptr<MRImgShowView> initWithFrame(const platform::Rect& frame,
                                                        const std::vector<std::shared_ptr<platform::Image>>& pictures,
                                                        int index);

    // A list other than the one held is kept and the page area reset; the pictures stay.
    void setImgSource(const std::vector<std::string>& addresses);
    void setImgSource(const std::vector<std::shared_ptr<platform::Image>>& pictures);
    // Moves to the position (-1 is the last, the count is the first) and refills the pages.
    void setCurIndex(int index);
    int curIndex() const { return curIndex_; }
    int count() const;
    // That recogniser waits until the double tap has failed.
    void requireDoubleGestureRecognizer(const std::shared_ptr<platform::GestureRecognizer>& recognizer);
    void doubleTapClick(platform::GestureRecognizer& recognizer);

    std::shared_ptr<platform::View> viewForZoomingInScrollView(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    const std::map<std::string, std::shared_ptr<platform::ImageView>>& pictureViews() const { return imgViews_; }
    const std::shared_ptr<platform::ScrollView>& zoomView() const { return centerScroll_; }
    // The source positions shown on the three pages, left to right.
    std::vector<int> shownPositions() const { return shown_; }

  private:
    void build();
    void resetPageArea();
    void pageSettled();

    std::vector<std::string> addresses_;
    std::vector<std::shared_ptr<platform::Image>> pictures_;
    bool hasSource_ = false;
    bool pagesAddresses_ = false;
    int curIndex_ = 0;
    std::vector<int> shown_;
    std::map<std::string, std::shared_ptr<platform::ImageView>> imgViews_;
    std::shared_ptr<platform::ScrollView> centerScroll_;
    std::shared_ptr<platform::TapGestureRecognizer> doubleTap_;
};

}  // namespace quorvi
