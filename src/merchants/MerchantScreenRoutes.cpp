// The screens of this folder that other subsystems open, registered for their routes.

#include "merchants/PartnerDetailsViewController.h"
#include "merchants/PartnerHairDetailsViewController.h"
#include "merchants/PartnerTableViewController.h"
#include "merchants/ShakeMeViewController.h"
#include "merchants/TravelListViewController.h"
#include "shell/routes/PartnerDetailsRoute.h"
#include "shell/routes/PartnerHairDetailsRoute.h"
#include "shell/routes/PartnerTableRoute.h"
#include "shell/routes/ShakeMeRoute.h"
#include "shell/routes/TravelListRoute.h"

namespace quorvi {

namespace {

// Each registration pairs a builder that turns the route's data into a screen with a test that
// recognises the screen's type.
const Route<PartnerDetailsRoute>::Registration partnerDetailsRoute{
    [](const PartnerDetailsRoute& d) -> Route<PartnerDetailsRoute>::Screen {
        auto s = std::make_shared<PartnerDetailsViewController>();
        // The listed partner is passed only when the route carries one; the id is always set.
        if (d.partnerInfo) s->setPartnerInfo(d.partnerInfo);
        s->setPartnerId(d.partnerId);
        return s;
    },
    isScreen<PartnerDetailsViewController>};

const Route<PartnerHairDetailsRoute>::Registration partnerHairDetailsRoute{
    [](const PartnerHairDetailsRoute& d) -> Route<PartnerHairDetailsRoute>::Screen {
        auto s = std::make_shared<PartnerHairDetailsViewController>();
        // Only the id is passed; the screen has no other route data.
        s->setPartnerId(d.partnerId);
        return s;
    },
    isScreen<PartnerHairDetailsViewController>};

// This route and the two below carry no data, so each builder makes a bare screen.
const Route<PartnerTableRoute>::Registration partnerTableRoute{
    [](const PartnerTableRoute&) -> Route<PartnerTableRoute>::Screen { return std::make_shared<PartnerTableViewController>(); },
    isScreen<PartnerTableViewController>};

const Route<ShakeMeRoute>::Registration shakeMeRoute{
    [](const ShakeMeRoute&) -> Route<ShakeMeRoute>::Screen { return std::make_shared<ShakeMeViewController>(); },
    isScreen<ShakeMeViewController>};

const Route<TravelListRoute>::Registration travelListRoute{
    [](const TravelListRoute&) -> Route<TravelListRoute>::Screen { return std::make_shared<TravelListViewController>(); },
    isScreen<TravelListViewController>};

}  // namespace

}  // namespace quorvi
