#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/ViewController.h"

namespace platform {
class Button;
class Image;
class Label;
class ScrollView;
}  // namespace platform

namespace quorvi {

class CommentPhotoBookViewControllerDelegate;

// The photos picked for a review, one a page, with "n/m" above them, a cancel button and a
// delete button that tells the writer which photo to remove. It never changes the list itself.
class CommentPhotoBookViewController : public platform::ViewController,
                                       public virtual platform::ScrollViewDelegate {
    PLATFORM_CLASS(CommentPhotoBookViewController)

  public:
    static constexpr double kPageWidth = 320;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void cancelBtnAction(platform::Button& sender);
    void delBtnAction(platform::Button& sender);
    void setNumLabelWithIndex(int i);
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    // The writer's own list, shared, not copied.
    std::shared_ptr<std::vector<std::shared_ptr<platform::Image>>> photoArray;
    int index = 0;
    int delIndex = 0;
    std::weak_ptr<CommentPhotoBookViewControllerDelegate> delegate;

    std::shared_ptr<platform::Label> numLabel;
    std::shared_ptr<platform::ScrollView> scrollView;

  private:
    int photoCount() const;
};

}  // namespace quorvi
