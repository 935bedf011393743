#pragma once

#include "shell/Route.h"

namespace quorvi {

class AddressListViewDelegate;

// The address list; with `chooser` it hands the tapped address to the form below it and tells `delegate`.
struct AddressListRoute {
    bool chooser = false;
    std::shared_ptr<AddressListViewDelegate> delegate;
};

}  // namespace quorvi
