#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's favourites. Stand-in: its screen replaces this body.
class FavouriteViewController : public BaseViewController {
    PLATFORM_CLASS(FavouriteViewController)
};

}  // namespace quorvi
