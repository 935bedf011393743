/*
 * Checks the picker's one-shot answer rule and its source availability switches. Each new picker
 * joins a global open list in creation order. The first of finishPickingImage, finishPickingMedia
 * or cancel that reaches a delegate answers the picker and removes it from the list. A picker with
 * no delegate stays open. Kits::resetAll turns the sources back on and empties the list.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/kits/ImagePickerController.h"
#include "platform/kits/Kits.h"
#include "platform/ui/Image.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// Records which callback fired and keeps the last image handed over, by either path.
struct Heard : ImagePickerControllerDelegate {
    std::vector<std::string> calls;
    std::shared_ptr<Image> image;
    void didFinishPickingImage(ImagePickerController&, const std::shared_ptr<Image>& picked, const Json&) override {
        calls.push_back("image");
        image = picked;
    }
    void didFinishPickingMediaWithInfo(ImagePickerController&, const ImagePickerMediaInfo& info) override {
        calls.push_back("media");
        image = info.originalImage;
    }
    void imagePickerControllerDidCancel(ImagePickerController&) override { calls.push_back("cancel"); }
};

class ImagePickerControllerTest : public QuorviTest {};

TEST_F(ImagePickerControllerTest, EachPickerIsAnsweredOnceThroughTheCallbackTheUserChose) {
    auto heard = std::make_shared<Heard>();
    auto album = std::make_shared<ImagePickerController>();
    auto camera = std::make_shared<ImagePickerController>();
    camera->setSourceType(ImagePickerSourceType::Camera);
    auto stray = std::make_shared<ImagePickerController>();
    album->setDelegate(heard);
    camera->setDelegate(heard);
    // The three pickers are listed in creation order, so camera is at index 1.
    ASSERT_EQ(ImagePickerController::openPickers().size(), 3u);
    EXPECT_EQ(ImagePickerController::openPickers()[1], camera);

    auto picture = Image::filled({640, 480}, Color::rgb255(200, 10, 10));
    EXPECT_TRUE(album->finishPickingImage(picture));
    // album already answered and left the open list, so this second finish is refused and the
    // delegate hears nothing more.
    EXPECT_FALSE(album->finishPickingMedia({"public.image", picture, nullptr})) << "answered once only";
    EXPECT_TRUE(camera->finishPickingMedia({"public.image", picture, nullptr}));
    // With no delegate the cancel is refused, and stray stays in the open list, as the check after
    // it shows.
    EXPECT_FALSE(stray->cancel()) << "nobody to tell";
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"image", "media"}));
    // Both finishes passed the same shared image, so the last stored pointer equals picture.
    EXPECT_EQ(heard->image, picture);
    EXPECT_EQ(ImagePickerController::openPickers(), (std::vector<std::shared_ptr<ImagePickerController>>{stray}));

    stray->setDelegate(heard);
    EXPECT_TRUE(stray->cancel());
    EXPECT_EQ(heard->calls.back(), "cancel");
    EXPECT_TRUE(ImagePickerController::openPickers().empty());
}

TEST_F(ImagePickerControllerTest, SourcesAreAvailableUntilTurnedOffAndComeBackOnReset) {
    EXPECT_TRUE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::Camera));
    ImagePickerController::setSourceTypeAvailable(ImagePickerSourceType::Camera, false);
    EXPECT_FALSE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::Camera));
    EXPECT_TRUE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::PhotoLibrary));
    auto open = std::make_shared<ImagePickerController>();
    // The picker made just above is still open, and resetAll both clears it from the list and
    // undoes the camera switch.
    Kits::resetAll();
    EXPECT_TRUE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::Camera));
    EXPECT_TRUE(ImagePickerController::openPickers().empty());
}

}  // namespace
