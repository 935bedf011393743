#pragma once

#include <memory>
#include <string>

#include "platform/ui/Geometry.h"
#include "platform/ui/View.h"

namespace platform {

class Image;
class ImageView;
class MapAnnotation;
class MapView;

// A pin: the view the map shows at an annotation's coordinate, its picture's centre moved by
// `centerOffset`. A tap selects it; a selected pin that can show a callout shows its callout
// view above it. Views are kept by the map under their reuse identifier when their annotation
// leaves, and handed out again by MapView::dequeueReusableAnnotationViewWithIdentifier.
class MapAnnotationView : public View {
  public:
    static constexpr double kDefaultSide = 24;

    MapAnnotationView(std::shared_ptr<MapAnnotation> annotation, std::string reuseIdentifier);

    const std::shared_ptr<MapAnnotation>& annotation() const { return annotation_; }
    void setAnnotation(std::shared_ptr<MapAnnotation> annotation);
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    std::shared_ptr<Image> image() const;
    // The picture, none for a pin without one; the pin takes the picture's size.
    void setImage(std::shared_ptr<Image> image);
    Point centerOffset() const { return centerOffset_; }
    void setCenterOffset(Point offset);
    bool canShowCallout() const { return canShowCallout_; }
    void setCanShowCallout(bool can) { canShowCallout_ = can; }
    const std::shared_ptr<View>& calloutView() const { return calloutView_; }
    void setCalloutView(std::shared_ptr<View> callout) { calloutView_ = std::move(callout); }
    bool isSelected() const { return selected_; }

    // Before a view is handed out again; the map calls it.
    virtual void prepareForReuse();
    // How often the view was asked to redraw (setNeedsDisplay).
    int redrawRequests() const { return redrawRequests_; }
    void requestRedraw();

    void touchesBegan(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;

  private:
    friend class MapView;
    void setSelectedByMap(bool selected) { selected_ = selected; }

    std::shared_ptr<MapAnnotation> annotation_;
    std::string reuseIdentifier_;
    std::shared_ptr<ImageView> imageView_;
    Point centerOffset_;
    bool canShowCallout_ = false;
    std::shared_ptr<View> calloutView_;
    bool selected_ = false;
    int redrawRequests_ = 0;
    std::weak_ptr<MapView> mapView_;
};

}  // namespace platform
