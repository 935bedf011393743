#pragma once

#include <memory>

#include "account/UpdateCellDelegate.h"
#include "platform/kits/ImagePickerController.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class Image;
class ImageView;
class Label;
class TableView;
}  // namespace platform

namespace quorvi {

// A row of the personal-information screen: title, value and arrow; as the avatar row it shows
// the picture and picks, scales and uploads a new one. With its value hidden it is also the row
// of the sex and region lists.
class UpdateCell : public platform::TableViewCell,
                   public platform::LayoutOwner,
                   public platform::ActionSheetDelegate,
                   public platform::ImagePickerControllerDelegate {
    PLATFORM_CLASS(UpdateCell)

  public:
    static constexpr const char* kIdentifier = "UpdateCell";
    static constexpr const char* kUploadAction = "UploadFile";

    static void bindings(platform::LayoutBindings& b);
    // A cell from the layout, reused from the table when it has one.
    static std::shared_ptr<UpdateCell> dequeue(platform::TableView& tableView);
    // A title-only row of the sex and region lists.
    static std::shared_ptr<UpdateCell> titleRow(platform::TableView& tableView, const std::string& title);

    // The source sheet: album, camera, cancel.
    void updateAvatar();
    void clickedButtonAtIndex(platform::ActionSheet& actionSheet, int buttonIndex) override;
    void didFinishPickingImage(platform::ImagePickerController& picker, const std::shared_ptr<platform::Image>& image,
                               const platform::Json& editingInfo) override;
    void didFinishPickingMediaWithInfo(platform::ImagePickerController& picker,
                                       const platform::ImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(platform::ImagePickerController& picker) override;
    // Redrawn into the whole of a new picture of that size, one pixel per point.
    static std::shared_ptr<platform::Image> imageWithImage(const std::shared_ptr<platform::Image>& image,
                                                           platform::Size size);
    // Uploads the picture shown in imageHead.
    void updateAction();

    std::shared_ptr<platform::ImageView> imageIcon;
    std::shared_ptr<platform::ImageView> imageLine;
    std::shared_ptr<platform::ImageView> imageHead;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> valueLabel;
    std::shared_ptr<platform::Button> updateBtn;
    // Held weakly: the screen owns the table that holds this cell.
    std::weak_ptr<UpdateCellDelegate> delegate;
    // Whether the shown picture came through the media callback (compressed harder).
    bool flag = false;

  private:
    void presentPicker(platform::ImagePickerSourceType source);
};

}  // namespace quorvi
