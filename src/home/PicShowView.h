#pragma once

#include "platform/ui/ScrollView.h"

namespace quorvi {

// A plain scroll view kept for the category pages; it adds nothing of its own.
class PicShowView : public platform::ScrollView {
  public:
    using platform::ScrollView::ScrollView;
};

}  // namespace quorvi
