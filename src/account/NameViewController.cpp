/*
 * Edits the customer's nickname. viewDidLoad puts the name handed in into the field. saveName
 * refuses an empty text, then passes the nickname to ProfileSave along with two steps: one stores
 * it on the login, and one writes it into the personal-information screen's name row through the
 * navigation stack. Going back hands that screen no change.
 */
#include "account/NameViewController.h"

#include "account/ProfileSave.h"
#include "account/UpdateViewController.h"
#include "model/LoginInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

void NameViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &NameViewController::navBgView)
        .outlet("nameImageView", &NameViewController::nameImageView)
        .outlet("nameField", &NameViewController::nameField)
        .action("saveName:", &NameViewController::saveName)
        .action<View>("backButtonAction:", &NameViewController::backButtonAction);
}

void NameViewController::viewDidLoad() {
    nameField->setBorderColor(Color::rgb255(221, 221, 221));
    nameField->setBorderWidth(1);
    fitBelowStatusBar(navBgView.get(), nameImageView.get(), false);
    fitBelowStatusBar(nullptr, nameField.get(), false);
    BaseViewController::viewDidLoad();
    // Set after the base viewDidLoad so the field opens on the current name.
    nameField->setText(name);
}

void NameViewController::saveName(Button&) {
    const std::string typed = nameField->text();
    // Only an empty text is refused; a name of spaces alone passes.
    if (typed.empty()) {
        showAlertWithTitle("提示", "请输入昵称！");
        return;
    }
    auto self = sharedAs<NameViewController>();
    // The first block updates the login's nickname; the second writes the name into
    // UpdateViewController's name row. Both capture typed by value, so they use the text as it was
    // at the moment of saving.
    ProfileSave::save(
        *this, {{"nickname", typed}}, [typed](LoginInfo& login) { login.nickName = typed; },
        [self, typed] {
            if (auto navigation = self->navigationController())
                UpdateViewController::writeBack(*navigation, UpdateViewController::kNameRow, typed);
        });
}

void NameViewController::backButtonAction(View&) {
    backButtonAction();
}

// Only a saved name reaches the profile; going back leaves its row as it was.
void NameViewController::backButtonAction() {
    // Without a navigation controller nothing happens.
    if (auto navigation = navigationController()) UpdateViewController::returnUnchanged(*navigation);
}

PLATFORM_LAYOUT(NameViewController, "NameViewController", b) {
    auto root = ScreenLayout::withBar(b, "修改名字", "backButtonAction:");
    auto save = std::make_shared<Button>(Rect{262, 0, 58, 44});
    save->setTitle("保存");
    root->subviews().back()->addSubview(save);
    auto picture = std::make_shared<ImageView>(Image::named("input_bg.png"));
    picture->setFrame({10, 64, 300, 44});
    auto field = std::make_shared<TextField>(Rect{15, 66, 290, 40});
    field->setPlaceholder("请输入昵称");
    root->addSubview(picture);
    root->addSubview(field);
    b.outlet("nameImageView", picture);
    b.outlet("nameField", field);
    // Tapping save runs saveName: through the action registered in bindings.
    b.action(save, "saveName:");
}

}  // namespace quorvi
