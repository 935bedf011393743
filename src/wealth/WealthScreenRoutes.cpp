// The screens of this folder that other subsystems open, registered for their routes.

#include "platform/ui/Button.h"
#include "shell/routes/FavouriteRoute.h"
#include "shell/routes/MyCouponDetailRoute.h"
#include "shell/routes/MyCouponRoute.h"
#include "shell/routes/MyWealthRoute.h"
#include "shell/routes/ScoreListRoute.h"
#include "wealth/FavouriteViewController.h"
#include "wealth/MyCouponDetailViewController.h"
#include "wealth/MyCouponViewController.h"
#include "wealth/MyWealthViewController.h"
#include "wealth/ScoreListViewController.h"

namespace quorvi {

namespace {

// Each registration pairs a factory that builds its screen from the route's data with isScreen of
// the same screen type; the routes other than the coupon detail carry nothing the screen reads.
const Route<FavouriteRoute>::Registration favouriteRoute{
    [](const FavouriteRoute&) -> Route<FavouriteRoute>::Screen { return std::make_shared<FavouriteViewController>(); },
    isScreen<FavouriteViewController>};

const Route<MyCouponDetailRoute>::Registration myCouponDetailRoute{
    [](const MyCouponDetailRoute& d) -> Route<MyCouponDetailRoute>::Screen {
        // Order and product ids are copied onto the screen first, so they are in place before
        // view() below can load it.
        auto s = std::make_shared<MyCouponDetailViewController>();
        s->orderId = d.orderId;
        s->productId = d.productId;
        // The back action is added only when the route carries a callback; the init-capture copies
        // it, so the route object need not outlive the screen.
        if (d.backTapped) {
            s->view();  // the back button comes with the view
            s->backButton->addAction([tapped = d.backTapped](platform::Control&) { tapped(); },
                                     platform::ControlEvents::TouchUpInside);
        }
        return s;
    },
    isScreen<MyCouponDetailViewController>};

const Route<MyCouponRoute>::Registration myCouponRoute{
    [](const MyCouponRoute&) -> Route<MyCouponRoute>::Screen { return std::make_shared<MyCouponViewController>(); },
    isScreen<MyCouponViewController>};

const Route<MyWealthRoute>::Registration myWealthRoute{
    [](const MyWealthRoute&) -> Route<MyWealthRoute>::Screen { return std::make_shared<MyWealthViewController>(); },
    isScreen<MyWealthViewController>};

const Route<ScoreListRoute>::Registration scoreListRoute{
    [](const ScoreListRoute&) -> Route<ScoreListRoute>::Screen { return std::make_shared<ScoreListViewController>(); },
    isScreen<ScoreListViewController>};

}  // namespace

}  // namespace quorvi
