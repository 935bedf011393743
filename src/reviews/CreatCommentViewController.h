#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/RecordText.h"
#include "reviews/CommentPhotoViewController.h"

namespace platform {
class ScrollView;
class TextField;
class View;
}  // namespace platform

namespace quorvi {

class CreateCommentViewControllerDelegate;
class GeneralRatingView;
class MyPreferInfo;
class TKPlaceHolderTextView;

// The review of a used coupon, voucher or reserved service: a judgement (best, moderate, poor),
// one star row per score category of the item, the price per head, a text of at least ten
// characters and up to three photos. Photos go up first, then "AddComment"; on success the
// opener is told and the screen goes back.
class CreatCommentViewController : public CommentPhotoViewController {
    PLATFORM_CLASS(CreatCommentViewController)

  public:
    static constexpr const char* kAction = "AddComment";
    static constexpr int kMinTextLength = 10;
    static constexpr const char* kDefaultPeriod = "/Date(1359129600000+0800)/";

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void commentAction(platform::Button& sender);
    void sendComment(platform::Button& sender);
    void sendCommentConent() override;

    // "score1" to "score4" from the rows (score field, score): a row whose field names a key
    // fills it, the rows naming no key fill the keys left in order, a key without a row is 0.
    static std::array<int, 4> scoresForRows(const std::vector<std::pair<std::string, int>>& rows);
    // "/Date(<milliseconds since 1970>+0800)/" of the use date; the fixed date without one.
    static std::string periodText(const std::optional<Date>& usedTime);

    // Set by the opener.
    std::shared_ptr<MyPreferInfo> detailInfo;
    std::weak_ptr<CreateCommentViewControllerDelegate> mDelegate;
    int productId = 0;
    int partnerId = 0;
    int category = 0;
    int subCategory = 0;
    std::optional<Date> usedTime;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Button> bestbtn;
    std::shared_ptr<platform::Button> moderatebtn;
    std::shared_ptr<platform::Button> poorbtn;
    std::shared_ptr<platform::View> averagepriceView;
    std::shared_ptr<platform::TextField> averagepriceField;
    std::shared_ptr<platform::View> commentView;
    std::shared_ptr<TKPlaceHolderTextView> commentTextView;
    std::shared_ptr<platform::ScrollView> mScrollView;
    std::shared_ptr<platform::View> serviceView;
    std::shared_ptr<platform::View> environmentView;
    std::shared_ptr<platform::View> testeView;
    std::shared_ptr<GeneralRatingView> totalRating;
    std::vector<std::shared_ptr<GeneralRatingView>> ratingViewArray;
    int generalComment = 1;
};

}  // namespace quorvi
