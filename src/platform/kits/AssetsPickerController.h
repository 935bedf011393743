#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ViewController.h"

namespace platform {

class AssetsPickerController;
class Image;

// One photo of the library: the picture at full resolution and the version the library makes to
// fit the screen (what apps show and upload instead of the original).
struct PhotoAsset {
    // The asset of a picture; its full-screen version fits the device screen in pixels.
    static PhotoAsset withPicture(const std::shared_ptr<Image>& picture);

    std::shared_ptr<Image> originalImage;
    std::shared_ptr<Image> fullScreenImage;
};

class AssetsPickerControllerDelegate {
  public:
    virtual ~AssetsPickerControllerDelegate() = default;
    virtual void didFinishPickingAssets(AssetsPickerController& /*picker*/,
                                        const std::vector<PhotoAsset>& /*assets*/) {}
    virtual void assetsPickerControllerDidCancel(AssetsPickerController& /*picker*/) {}
};

// The photo album picker that takes several photos at once, headless. The app sets the most the
// user may choose, whether only photos are listed and whether empty albums show, and presents it.
// A test or the console plays the user with finishPicking (refused beyond the maximum, as the
// picker lets no more be ticked) or cancel; either way the picker reports to its delegate and
// then closes itself.
class AssetsPickerController : public ViewController {
    PLATFORM_CLASS(AssetsPickerController)

  public:
    AssetsPickerController();
    ~AssetsPickerController() override;

    int maximumNumberOfSelection() const { return maximumNumberOfSelection_; }
    void setMaximumNumberOfSelection(int maximum) { maximumNumberOfSelection_ = maximum; }
    bool photosOnly() const { return photosOnly_; }
    void setPhotosOnly(bool on) { photosOnly_ = on; }
    bool showsEmptyGroups() const { return showsEmptyGroups_; }
    void setShowsEmptyGroups(bool on) { showsEmptyGroups_ = on; }
    std::shared_ptr<AssetsPickerControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<AssetsPickerControllerDelegate> delegate) { delegate_ = std::move(delegate); }

    // The user's side. False when already answered, without a delegate, or (finishPicking) with
    // no picture or more than the maximum.
    bool finishPicking(const std::vector<std::shared_ptr<Image>>& pictures);
    bool cancel();
    bool isAnswered() const { return answered_; }

    // Pickers made and not yet answered or released, oldest first.
    static std::vector<std::shared_ptr<AssetsPickerController>> openPickers();
    static void reset();

    void loadView() override;

  private:
    bool answer();
    void close();

    int maximumNumberOfSelection_ = 1;
    bool photosOnly_ = false;
    bool showsEmptyGroups_ = true;
    bool answered_ = false;
    std::weak_ptr<AssetsPickerControllerDelegate> delegate_;
};

}  // namespace platform
