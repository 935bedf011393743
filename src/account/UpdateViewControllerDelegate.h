#pragma once

namespace quorvi {

// The opener of the personal-information screen (the My tab), told when the profile changed.
class UpdateViewControllerDelegate {
  public:
    virtual ~UpdateViewControllerDelegate() = default;
    virtual void profileEdited() = 0;
    // A new avatar was uploaded.
    virtual void updateHeadView() = 0;
    // An editor changed the name, sex or region.
    virtual void updateProfile() = 0;
};

}  // namespace quorvi
