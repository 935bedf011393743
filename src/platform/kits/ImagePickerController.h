#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/ui/ViewController.h"

namespace platform {

class Image;
class ImagePickerController;

enum class ImagePickerSourceType { PhotoLibrary, Camera, SavedPhotosAlbum };

// What the media callback hands over: the picture as taken or chosen and, when editing was
// allowed, the cut the user made (none when the picker gives the original only).
struct ImagePickerMediaInfo {
    std::string mediaType = "public.image";
    std::shared_ptr<Image> originalImage;
    std::shared_ptr<Image> editedImage;
};

class ImagePickerControllerDelegate {
  public:
    virtual ~ImagePickerControllerDelegate() = default;
    // The older callback: the picture by itself.
    virtual void didFinishPickingImage(ImagePickerController& /*picker*/, const std::shared_ptr<Image>& /*image*/,
                                       const Json& /*editingInfo*/) {}
    virtual void didFinishPickingMediaWithInfo(ImagePickerController& /*picker*/,
                                               const ImagePickerMediaInfo& /*info*/) {}
    virtual void imagePickerControllerDidCancel(ImagePickerController& /*picker*/) {}
};

// The system's photo-library and camera picker, headless. The app makes one, sets its source and
// delegate and presents it; the picker never closes itself: its delegate dismisses it. A test or
// the console plays the user: finishPicking... hands a picture over through one of the two
// callbacks, cancel() backs out. Which sources the device has is process-wide and settable.
class ImagePickerController : public ViewController {
    PLATFORM_CLASS(ImagePickerController)

  public:
    ImagePickerController();
    ~ImagePickerController() override;

    static bool isSourceTypeAvailable(ImagePickerSourceType type);
    static void setSourceTypeAvailable(ImagePickerSourceType type, bool available);

    ImagePickerSourceType sourceType() const { return sourceType_; }
    void setSourceType(ImagePickerSourceType type) { sourceType_ = type; }
    bool allowsEditing() const { return allowsEditing_; }
    void setAllowsEditing(bool allows) { allowsEditing_ = allows; }
    std::shared_ptr<ImagePickerControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ImagePickerControllerDelegate> delegate) { delegate_ = std::move(delegate); }

    // The user's side. Each reaches the delegate at once; false when the picker has already
    // been answered or has no delegate.
    bool finishPickingImage(const std::shared_ptr<Image>& image);
    bool finishPickingMedia(const ImagePickerMediaInfo& info);
    bool cancel();
    bool isAnswered() const { return answered_; }

    // Pickers made and not yet answered or released, oldest first.
    static std::vector<std::shared_ptr<ImagePickerController>> openPickers();
    // Both sources available again, no picker open.
    static void reset();

    void loadView() override;

  private:
    bool answer();

    ImagePickerSourceType sourceType_ = ImagePickerSourceType::PhotoLibrary;
    bool allowsEditing_ = false;
    bool answered_ = false;
    std::weak_ptr<ImagePickerControllerDelegate> delegate_;
};

}  // namespace platform
