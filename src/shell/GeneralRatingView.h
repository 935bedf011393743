#pragma once

#include <memory>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/View.h"
#include "shell/RatingViewDelegate.h"

namespace platform {
class Label;
}

namespace quorvi {

class RatingView;

// A captioned rating row, made from the layout "GeneralRatingView"; it keeps the whole stars its
// row last reported in `score`.
class GeneralRatingView : public platform::View, public platform::LayoutOwner, public RatingViewDelegate {
    PLATFORM_CLASS(GeneralRatingView)

  public:
    GeneralRatingView();
    explicit GeneralRatingView(const platform::Rect& frame);

    static void bindings(platform::LayoutBindings& b);
    // Loaded from a layout: sets up the stars.
    void awakeFromLayout() override { generalInit(); }
    void generalInit();

    void valueChanged(RatingView& ratingView, int stars) override;

    std::shared_ptr<platform::Label> scoreNameLabel;
    std::shared_ptr<RatingView> ratingView;
    std::string scoreField;
    int score = 0;
    // 100 selects a 2-point gap between the stars; only layouts set it.
    int isNewCommentUse = 0;
};

}  // namespace quorvi
