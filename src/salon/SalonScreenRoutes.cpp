// The screens of this folder that other subsystems open, registered for their routes.

#include "salon/FairPhotoViewController.h"
#include "salon/HairManListViewController.h"
#include "salon/HairManViewController.h"
#include "salon/NewSelfserviceViewController.h"
#include "salon/ReserveChoseViewController.h"
#include "shell/routes/FairPhotoRoute.h"
#include "shell/routes/HairManListRoute.h"
#include "shell/routes/HairManRoute.h"
#include "shell/routes/NewSelfserviceRoute.h"
#include "shell/routes/ReserveChoseRoute.h"

namespace quorvi {

namespace {

// Each registration pairs a builder, which makes a new screen and assigns the route's fields to
// it, with a test that tells whether a screen belongs to this route.
const Route<FairPhotoRoute>::Registration fairPhotoRoute{
    [](const FairPhotoRoute& d) -> Route<FairPhotoRoute>::Screen {
        auto s = std::make_shared<FairPhotoViewController>();
        s->photoArrays = d.photoArrays;
        return s;
    },
    isScreen<FairPhotoViewController>};

const Route<HairManListRoute>::Registration hairManListRoute{
    [](const HairManListRoute& d) -> Route<HairManListRoute>::Screen {
        auto s = std::make_shared<HairManListViewController>();
        s->hairManArray = d.hairManArray;
        return s;
    },
    isScreen<HairManListViewController>};

// Besides the stylist record and its liked flag, the screen receives the controller it was opened
// from.
const Route<HairManRoute>::Registration hairManRoute{
    [](const HairManRoute& d) -> Route<HairManRoute>::Screen {
        auto s = std::make_shared<HairManViewController>();
        s->info = d.info;
        s->infoLiked = d.infoLiked;
        s->fromViewController = d.fromViewController;
        return s;
    },
    isScreen<HairManViewController>};

const Route<NewSelfserviceRoute>::Registration newSelfserviceRoute{
    [](const NewSelfserviceRoute&) -> Route<NewSelfserviceRoute>::Screen { return std::make_shared<NewSelfserviceViewController>(); },
    isScreen<NewSelfserviceViewController>};

// These are the same two fields SalonListRows::select sets when a salon row is tapped, so both
// ways into the booking give it the same data.
const Route<ReserveChoseRoute>::Registration reserveChoseRoute{
    [](const ReserveChoseRoute& d) -> Route<ReserveChoseRoute>::Screen {
        auto s = std::make_shared<ReserveChoseViewController>();
        s->partnerId = d.partnerId;
        s->naviTitle = d.naviTitle;
        return s;
    },
    isScreen<ReserveChoseViewController>};

}  // namespace

}  // namespace quorvi
