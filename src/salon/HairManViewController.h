#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/AWActionSheetDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/HairManLikeRequest.h"

namespace platform {
class Button;
class GestureRecognizer;
class ImageView;
class Label;
class ScrollView;
class TextView;
class View;
}  // namespace platform

namespace quorvi {

class LikedHairManListInfo;
class ReserveHairManListInfo;

// One stylist: picture, name, position, likes, the city, a description and the works; the user
// likes the stylist, shares the page, books at the stylist's salon or opens the works full screen.
class HairManViewController : public BaseViewController, public AWActionSheetDelegate {
    PLATFORM_CLASS(HairManViewController)

  public:
    static constexpr const char* kLikeAction = HairManLikeRequest::kAction;
    static constexpr int kFromStylist = 10;
    static constexpr int kFromFavourites = 11;
    static constexpr double kPhotoWidth = 80;
    static constexpr double kPhotoHeight = 99;
    static constexpr int kPhotoTagBase = 300;

    using BaseViewController::BaseViewController;
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    // On each layout pass of the screen's view: the comment space, the buttons below it and the
    // page's height.
    void viewWillLayoutSubviews();

    void config(const std::shared_ptr<ReserveHairManListInfo>& record);
    void configHairManDetail();
    void initPhotos();
    // x of the first of n photos: centred up to four, else 0.
    static double getPhotoFrameXFrom(int count, double windowWidth);

    void photoTapAction(platform::GestureRecognizer& sender);
    void moreProduction(platform::Button& sender);
    void moreComment(platform::Button&) {}
    // Pops this screen; when it is the root of a presented container (opened from a booking's
    // comment), closes that container instead, as there is nothing to pop.
    void backAction(platform::View& sender) override;
    void backAction() override;
    void shareAction(platform::Button& sender);
    void favourityAction(platform::Button& sender);
    void reserveAction(platform::Button& sender);
    void loadDataLikeAction(int stylistId, const std::optional<std::string>& photoid);

    void DidTapOnItemAtIndex(int index) override;

    std::shared_ptr<ReserveHairManListInfo> info;
    std::shared_ptr<LikedHairManListInfo> infoLiked;
    // 10: opened from the salon's merchant page or a stylist list; 11: from the favourites.
    int fromViewController = 0;
    std::vector<std::string> photosArray;

    std::shared_ptr<platform::ImageView> iconImageView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> positionLabel;
    std::shared_ptr<platform::Label> likedLabel;
    std::shared_ptr<platform::Label> provinceLabel;
    std::shared_ptr<platform::Button> favourityBtn;
    std::shared_ptr<platform::TextView> hairManDetail;
    std::shared_ptr<platform::ScrollView> productionScrollView;
    std::shared_ptr<platform::View> commentTableView;
    std::shared_ptr<platform::View> commentBtnView;
    std::shared_ptr<platform::ScrollView> scrollView;

  private:
    void openPhotos(std::optional<int> index);
    // What presents this screen's container when the screen is that container's root, else none.
    std::shared_ptr<platform::ViewController> presenterOfOwnContainer() const;
};

}  // namespace quorvi
