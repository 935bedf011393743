#pragma once

#include "platform/ui/View.h"

namespace quorvi {

// A cell of TKHorizontalTableView; any view serves, this one adds nothing.
class TKHorizontalTableViewCell : public platform::View {
  public:
    using platform::View::View;
};

}  // namespace quorvi
