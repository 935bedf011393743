/*
 * Helpers shared by header rows that show a customer. addViews makes the six views and binds them
 * to the owner's outlets by name. fill then writes a LoginInfo into those views through
 * setUserName, genderImageName, regionText and showAvatar. regionText resolves the city and
 * province codes through the local DataSource.
 */
#include "account/ProfileHeader.h"

#include <algorithm>

#include "model/CityInfo.h"
#include "model/ConsumerInfo.h"
#include "model/ProvinceInfo.h"
#include "platform/ui/Image.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"
#include "service/DataSource.h"

using namespace platform;

namespace quorvi {

void ProfileHeader::setUserName(Label& nameLabel, ImageView& genderImageView, const std::string& name) {
    nameLabel.setText(name);
    // The text's measured width is capped at the label's width: with the label at x 90 and width
    // 150, a name measuring 60 puts the icon at x 150, and one measuring 200 puts it at 240.
    const double width = std::min(TextMeasure::lineWidth(name, nameLabel.font()), nameLabel.frame().width());
    Rect icon = genderImageView.frame();
    icon.origin.x = nameLabel.frame().origin.x + width;
    genderImageView.setFrame(icon);
}

void ProfileHeader::addViews(LayoutBuilder& b, const std::shared_ptr<LayoutOwner>& cell, View& content) {
    auto avatar = std::make_shared<ImageView>(Rect{10, 10, 70, 70});
    auto name = std::make_shared<Label>(Rect{90, 10, 150, 22});
    name->setFont(Font::boldSystemFont(16));
    auto gender = std::make_shared<ImageView>(Rect{240, 13, 16, 16});
    auto level = std::make_shared<Label>(Rect{90, 36, 100, 18});
    level->setFont(Font::systemFont(12));
    auto honour = std::make_shared<Label>(Rect{190, 36, 100, 18});
    honour->setFont(Font::systemFont(12));
    auto city = std::make_shared<Label>(Rect{90, 58, 150, 18});
    city->setFont(Font::systemFont(12));
    // Subviews stack in the order added, so later views draw over earlier ones.
    for (const auto& view : std::vector<std::shared_ptr<View>>{avatar, name, gender, level, honour, city})
        content.addSubview(view);
    b.outlet(cell, "avatarImageView", avatar);
    b.outlet(cell, "nameLabel", name);
    b.outlet(cell, "genderImageView", gender);
    b.outlet(cell, "levelLabel", level);
    b.outlet(cell, "hornorLabel", honour);
    b.outlet(cell, "cityLabel", city);
}

void ProfileHeader::fill(Label& nameLabel, ImageView& genderImageView, Label& hornorLabel, Label& levelLabel,
                         Label& cityLabel, const std::shared_ptr<ImageView>& avatarImageView, const LoginInfo& info) {
    // A missing nickname shows as empty, which measures 0 and puts the icon at the label's left
    // edge.
    setUserName(nameLabel, genderImageView, info.nickName.value_or(""));
    genderImageView.setImage(Image::named(genderImageName(info)));
    // The honour score is written in decimal after its caption.
    hornorLabel.setText("荣誉值：" + std::to_string(info.honorScore));
    levelLabel.setText("等级：" + info.levelString.value_or(""));
    if (auto region = regionText(info)) cityLabel.setText(*region);
    showAvatar(avatarImageView, info);
}

std::string ProfileHeader::genderImageName(const LoginInfo& info) {
    // Every value other than 1 gets the female icon, whether 0, 2 or anything else.
    return info.gender == 1 ? "icon_male.png" : "icon_female.png";
}

std::optional<std::string> ProfileHeader::regionText(const LoginInfo& info) {
    // A missing or empty city code returns before the database is touched.
    if (info.cityCode.value_or("").empty()) return std::nullopt;
    auto database = DataSource::sharedInstance();
    if (!database) return std::nullopt;
    auto city = database->getCityWithCityId(*info.cityCode);
    // A missing province code is looked up as an empty string; both lookups must find a record or
    // there is no region.
    auto province = database->getProvinceWithProvinceId(info.provinceCode.value_or(""));
    if (!city || !province) return std::nullopt;
    // Province name, one space, city name; a record without a name leaves that side empty.
    return province->provinceName.value_or("") + " " + city->cityName.value_or("");
}

void ProfileHeader::showAvatar(const std::shared_ptr<ImageView>& avatar, const LoginInfo& info) {
    // The record's dynamic type decides: only a ConsumerInfo carries an icon URL.
    if (auto customer = dynamic_cast<const ConsumerInfo*>(&info)) {
        // A missing URL is passed as an empty string.
        WebImageLoader::shared().setImageWithURL(avatar, customer->iconUrl.value_or(""), nullptr,
                                                 kWebImageKeepCurrentImage);
    } else {
        avatar->setImage(nullptr);
    }
}

}  // namespace quorvi
