#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ImageView;
class Label;
class LayoutBuilder;
class LayoutOwner;
class View;
}  // namespace platform

namespace quorvi {

class LoginInfo;

// What the older header rows share in showing a customer: the name with the gender icon right
// after it, the region line and the avatar. These rows read sex 1 as male.
class ProfileHeader {
  public:
    // Name, gender icon, honour, level, region (left as it is when unknown) and avatar.
    static void fill(platform::Label& nameLabel, platform::ImageView& genderImageView, platform::Label& hornorLabel,
                     platform::Label& levelLabel, platform::Label& cityLabel,
                     const std::shared_ptr<platform::ImageView>& avatarImageView, const LoginInfo& info);
    // The avatar, name, gender icon, level, honour and region of a header row's layout, bound to
    // the cell's outlets of those names.
    static void addViews(platform::LayoutBuilder& b, const std::shared_ptr<platform::LayoutOwner>& cell,
                         platform::View& content);
    // The name, and the icon moved to just after its text (never past the label's end).
    static void setUserName(platform::Label& nameLabel, platform::ImageView& genderImageView,
                            const std::string& name);
    static std::string genderImageName(const LoginInfo& info);
    // "省 市" from the local database; none when the record has no city code or the database
    // does not know the province or the city.
    static std::optional<std::string> regionText(const LoginInfo& info);
    // A customer record loads its avatar and keeps the picture shown until it arrives; a plain
    // login record has none, so the picture goes.
    static void showAvatar(const std::shared_ptr<platform::ImageView>& avatar, const LoginInfo& info);
};

}  // namespace quorvi
