#pragma once

#include <memory>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/kits/AssetsPickerController.h"
#include "platform/kits/ImagePickerController.h"
#include "platform/ui/ActionSheet.h"
#include "reviews/CommentPhotoBookViewControllerDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class Image;
class LayoutBuilder;
class View;
}  // namespace platform

namespace quorvi {

class CommentPhotoInfo;

// The photo part of both review forms: three slots that take up to three photos from the album
// or the camera, a photo book to look at and delete them, and the send that uploads them one by
// one ("uploadcommentfile") before the form's own review request (sendCommentConent).
class CommentPhotoViewController : public BaseViewController,
                                   public platform::ActionSheetDelegate,
                                   public platform::AssetsPickerControllerDelegate,
                                   public platform::ImagePickerControllerDelegate,
                                   public CommentPhotoBookViewControllerDelegate {
    PLATFORM_CLASS(CommentPhotoViewController)

  public:
    static constexpr const char* kUploadAction = "uploadcommentfile";
    static constexpr int kMaxPhotos = 3;
    static constexpr int kFirstSlotTag = 300;
    static constexpr double kCameraSide = 800;
    static constexpr double kJpegQuality = 0.5;
    static constexpr const char* kFreeSlotPicture = "btn_increase_disabled";

    using BaseViewController::BaseViewController;

    // The three slots and their action "inputPhotoAction:".
    static void bindings(platform::LayoutBindings& b);
    // For the forms' layouts: the three slots in a row at that height of the container.
    static void addPhotoSlots(platform::LayoutBuilder& b, platform::View& container, double y);
    void viewDidLoad() override;

    void inputPhotoAction(platform::Button& sender);
    void clickedButtonAtIndex(platform::ActionSheet& actionSheet, int buttonIndex) override;
    void didFinishPickingAssets(platform::AssetsPickerController& picker,
                                const std::vector<platform::PhotoAsset>& assets) override;
    void assetsPickerControllerDidCancel(platform::AssetsPickerController& picker) override;
    void didFinishPickingMediaWithInfo(platform::ImagePickerController& picker,
                                       const platform::ImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(platform::ImagePickerController& picker) override;
    void commentPhothBookVCdidClickDel(CommentPhotoBookViewController& photoBook) override;

    // The picture redrawn to exactly that size, stretched, at scale 1.
    static std::shared_ptr<platform::Image> scaleToSize(const std::shared_ptr<platform::Image>& image, double width,
                                                        double height);
    // JPEG at the upload quality; empty for a picture that cannot be encoded.
    static std::vector<std::uint8_t> jpegBytes(const platform::Image& image);

    // One send: a fresh list of photo records, each picture uploaded in turn from position 0,
    // then sendCommentConent. False (nothing sent) while a send is under way.
    bool startSend();
    // Uploads the picture at that position and the later ones; past the last, the review.
    void uploadImage(int position);
    // The form's review request, made once every photo is uploaded.
    virtual void sendCommentConent() = 0;
    // "commentphotolist": one {"photoid", "photourl"} per photo uploaded in this send.
    platform::Json commentPhotoList() const;
    bool isSending() const { return sending_; }

    std::shared_ptr<platform::Button> imageBtnOne;
    std::shared_ptr<platform::Button> imageBtnTwo;
    std::shared_ptr<platform::Button> imageBtnThree;
    std::vector<std::shared_ptr<platform::Button>> imageButtonArray;
    // Shared with the photo book, which reads it.
    std::shared_ptr<std::vector<std::shared_ptr<platform::Image>>> commentPhotoArray =
        std::make_shared<std::vector<std::shared_ptr<platform::Image>>>();
    std::vector<std::shared_ptr<CommentPhotoInfo>> commentPhotoInfoArray;
    int limitNumber = 0;

  protected:
    // The send is over (the review answered, or the chain stopped).
    void sendFinished() { sending_ = false; }

  private:
    void addPicture(const std::shared_ptr<platform::Image>& picture);
    void showSlots();

    bool sending_ = false;
};

}  // namespace quorvi
