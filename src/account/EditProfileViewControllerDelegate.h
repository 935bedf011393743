#pragma once

namespace quorvi {

// Told by the older profile form once the server has accepted a saved profile.
class EditProfileViewControllerDelegate {
  public:
    virtual ~EditProfileViewControllerDelegate() = default;
    virtual void profileEdited() = 0;
};

}  // namespace quorvi
