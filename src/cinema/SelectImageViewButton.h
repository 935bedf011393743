#pragma once

#include "platform/ui/Button.h"

namespace quorvi {

// A film's poster in a cinema's film strip; `index` is the film's place in the screen's list.
class SelectImageViewButton : public platform::Button {
  public:
    explicit SelectImageViewButton(const platform::Rect& frame);

    int index = 0;
};

}  // namespace quorvi
