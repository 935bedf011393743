#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's favourites; its screen replaces this stand-in.
class FavouriteViewController : public BaseViewController {
    PLATFORM_CLASS(FavouriteViewController)
};

}  // namespace quorvi
