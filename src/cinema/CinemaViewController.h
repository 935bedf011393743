#pragma once

#include <memory>

#include "shell/BaseViewController.h"

namespace quorvi {

class MoviesPartnerList;

// A cinema with its showtimes. Stand-in: its screen replaces this body, keeping what openers set.
class CinemaViewController : public BaseViewController {
    PLATFORM_CLASS(CinemaViewController)

  public:
    std::shared_ptr<MoviesPartnerList> partnerInfo;
};

}  // namespace quorvi
