#pragma once

#include <string>

#include "platform/ui/TapGestureRecognizer.h"

namespace quorvi {

// A tap recogniser that carries the index of the picture it is attached to, so one action
// serves a row of pictures.
class TagTapGestureRecognizer : public platform::TapGestureRecognizer {
  public:
    using TapGestureRecognizer::TapGestureRecognizer;

    std::string className() const override { return "TagTapGestureRecognizer"; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  private:
    int tag_ = 0;
};

}  // namespace quorvi
