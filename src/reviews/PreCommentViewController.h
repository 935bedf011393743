#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reviews/CommentPhotoViewController.h"

namespace platform {
class View;
}

namespace quorvi {

class CommentDelegate;
class GeneralRatingView;
class TKPlaceHolderTextView;

// The short review of a merchant: four star rows, the price per head, the text and up to three
// photos. The photos go up first, then "AddComment"; on success the delegate and every screen
// listening to "comment_sent" hear of it and the form goes away.
class PreCommentViewController : public CommentPhotoViewController {
    PLATFORM_CLASS(PreCommentViewController)

  public:
    static constexpr const char* kAction = "AddComment";
    static constexpr const char* kSentNotification = "comment_sent";
    static constexpr int kStarRows = 4;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void sendComment(platform::Button& sender);
    void back(platform::Button& sender);
    // Closes the form when it was presented.
    void showCommentList();
    void sendCommentConent() override;
    // Today in the device's time zone as "%d-%d-%d" (no leading zeros).
    static std::string getTodayString();
    // The judgement sent for the rounded mean of the four scores: 4 or more "1", 3 "2", else "3".
    static std::string overallScoreFor(const std::vector<int>& scores);

    // Set by the opener.
    int partnerId = 0;
    std::optional<std::string> partnerName;
    // The product an order's review is about; 0 for a review of the merchant alone.
    int productId = 0;
    std::optional<std::string> productName;
    std::weak_ptr<CommentDelegate> mDelegate;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> commentBgView;
    std::shared_ptr<platform::View> starRatingView;
    std::shared_ptr<TKPlaceHolderTextView> commentTextView;
    std::shared_ptr<TKPlaceHolderTextView> priceTextView;
    std::vector<std::shared_ptr<GeneralRatingView>> starRows;
};

}  // namespace quorvi
