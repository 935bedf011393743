#pragma once

#include "more/PreferenceViewCell.h"

namespace quorvi {

// The More tab's row that holds the logout button; the screen adds the button. Laid out as the
// icon-and-title row, under its own name and identifier.
class PreferenceViewCell2 : public PreferenceViewCell {
    PLATFORM_CLASS(PreferenceViewCell2)

  public:
    static constexpr const char* kIdentifier = "PreferenceViewCell2";
    static constexpr const char* kLayout = "PreferenceViewCell2";
};

}  // namespace quorvi
