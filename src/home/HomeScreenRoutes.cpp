// The screens of this folder that other subsystems open, registered for their routes.

#include "home/HomeSearchViewController.h"
#include "shell/routes/HomeSearchRoute.h"

namespace quorvi {

namespace {

const Route<HomeSearchRoute>::Registration homeSearchRoute{
    [](const HomeSearchRoute&) -> Route<HomeSearchRoute>::Screen { return std::make_shared<HomeSearchViewController>(); },
    isScreen<HomeSearchViewController>};

}  // namespace

}  // namespace quorvi
