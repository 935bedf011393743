#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
class PageControl;
class ScrollView;
class Timer;
}  // namespace platform

namespace quorvi {

class ADInfo;
class HomeBtnTableViewCellDelegate;
class TagTapGestureRecognizer;

// Row 0 of the Home table: the picture slider with its page dots, eight shortcut buttons, four
// picture advertisements and the located-address line. The Home screen hands it the slider
// pictures and the advertisements and turns the slider; the row opens what its buttons and
// pictures lead to.
class HomeBtnTableViewCell : public platform::TableViewCell,
                             public platform::LayoutOwner,
                             public virtual platform::ScrollViewDelegate {
    PLATFORM_CLASS(HomeBtnTableViewCell)

  public:
    static constexpr const char* kIdentifier = "HomeBtnTableViewCell";
    // Slider pages and the swipe reading are this wide.
    static constexpr double kPageWidth = 320;
    static constexpr const char* kPlaceholderPicture = "partner_detail_pic@2x.png";
    // The button slider's pages, and the older turn's.
    static constexpr double kButtonPageWidth = 310;
    static constexpr double kButtonPageHeight = 150;

    static void bindings(platform::LayoutBindings& b);

    HomeBtnTableViewCell() = default;
    // The row made without its layout: it only gets the selected background.
    HomeBtnTableViewCell(platform::TableViewCellStyle style, std::string reuseIdentifier);

    // One slider page per picture address; earlier pages go.
    void configPicAdScrollViewWithData(const std::vector<std::string>& addresses);
    // Shows page sliderIndex (back to the first after the last), then moves the index on.
    void pageTurn();
    // A swipe makes the page in view the one the next turn shows.
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    // Keeps the four picture advertisements and lays out their slots.
    void setAdsArray(std::vector<std::shared_ptr<ADInfo>> ads);
    const std::vector<std::shared_ptr<ADInfo>>& adsArray() const { return adsArray_; }
    void configFourPicAd(const std::vector<std::shared_ptr<ADInfo>>& ads);
    void adTapPressed(TagTapGestureRecognizer& recognizer);
    void toViewControllerWith(const TagTapGestureRecognizer& recognizer);
    void openAd();
    // The button slider's tap; opens nothing.
    void openAd(platform::Button& sender);

    // Older helpers that nothing calls. An animated turn on 310-point pages (a jump back to the
    // first); a slider of plain buttons, one per picture address; a picture over the whole row.
    void autoScroll();
    void buildAdSliderView();
    void configcellWithDefaultImage(const std::string& address);

    // The shortcut buttons.
    void foodButtonAction(platform::Button& sender);
    void filmButtonAction(platform::Button& sender);
    void ktvButtonAction(platform::Button& sender);
    void hotelButtonAction(platform::Button& sender);
    void femaleAction(platform::Button& sender);
    void scenicSpotButtonAction(platform::Button& sender);
    void couponButtonAction(platform::Button& sender);
    void scoreButtonAction(platform::Button& sender);

    const std::vector<std::string>& imageAds() const { return imageAds_; }
    int sliderIndex() const { return sliderIndex_; }

    std::shared_ptr<platform::ScrollView> picAdScrollView;
    std::shared_ptr<platform::PageControl> pageControl;
    std::shared_ptr<platform::ImageView> adImage1;
    std::shared_ptr<platform::ImageView> adImage2;
    std::shared_ptr<platform::ImageView> adImage3;
    std::shared_ptr<platform::ImageView> adImage4;
    std::shared_ptr<platform::ImageView> addressIcon;
    std::shared_ptr<platform::Label> addressLabel;
    // A further scroll view of the layout; the row leaves it alone.
    std::shared_ptr<platform::ScrollView> adScrollView;
    // Filled only by configcellWithDefaultImage.
    std::shared_ptr<platform::ImageView> image;
    // Nothing sets or reads these: the slider's timer is the Home screen's.
    std::weak_ptr<HomeBtnTableViewCellDelegate> delegate;
    std::shared_ptr<platform::Timer> sliderTimer;

  private:
    std::vector<std::shared_ptr<platform::ImageView>> adSlots() const;

    std::vector<std::shared_ptr<ADInfo>> adsArray_;
    std::vector<std::string> imageAds_;
    int sliderIndex_ = 0;
};

}  // namespace quorvi
