/*
 * Builds the older My screen's header row and passes its data through to ProfileHeader. The layout
 * takes the shared header views from ProfileHeader::addViews and adds only the edit button, and
 * the two setters hand the bound outlets to the same ProfileHeader methods other header rows use.
 */
#include "account/ProfileCell.h"

#include "account/SystemVersion.h"
#include "account/ProfileHeader.h"
#include "model/LoginInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void ProfileCell::bindings(LayoutBindings& b) {
    b.outlet("nameLabel", &ProfileCell::nameLabel)
        .outlet("levelLabel", &ProfileCell::levelLabel)
        .outlet("cityLabel", &ProfileCell::cityLabel)
        .outlet("hornorLabel", &ProfileCell::hornorLabel)
        .outlet("editButton", &ProfileCell::editButton)
        .outlet("genderImageView", &ProfileCell::genderImageView)
        .outlet("avatarImageView", &ProfileCell::avatarImageView);
}

void ProfileCell::awakeFromLayout() {
    // Runs once the layout has finished; only on an older system is the row's background replaced.
    if (isOlderSystem()) setBackgroundColor(olderSystemBackground());
}

void ProfileCell::setLoginInfo(const std::shared_ptr<LoginInfo>& info) {
    // A null record leaves whatever the row already shows.
    if (!info) return;
    // The outlets are dereferenced, so this works only after the layout has bound them.
    ProfileHeader::fill(*nameLabel, *genderImageView, *hornorLabel, *levelLabel, *cityLabel, avatarImageView, *info);
}

void ProfileCell::setUserName(const std::string& name) {
    ProfileHeader::setUserName(*nameLabel, *genderImageView, name);
}

PLATFORM_LAYOUT(void, "ProfileCell", b) {
    auto cell = b.top(std::make_shared<ProfileCell>());
    cell->setFrame(Rect{0, 0, 320, 90});
    cell->setReuseIdentifier(ProfileCell::kIdentifier);
    ProfileHeader::addViews(b, cell, *cell->contentView());
    auto edit = std::make_shared<Button>(Rect{250, 50, 60, 30});
    edit->setTitle(std::string("编辑"));
    cell->contentView()->addSubview(edit);
    b.outlet(cell, "editButton", edit);
}

}  // namespace quorvi
