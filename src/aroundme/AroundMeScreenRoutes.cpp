// The screens of this folder that other subsystems open, registered for their routes.

#include "aroundme/PartnerMapViewController.h"
#include "aroundme/ProductMapViewController.h"
#include "shell/routes/PartnerMapRoute.h"
#include "shell/routes/ProductMapRoute.h"

namespace quorvi {

namespace {

// Builds the merchant map from a route's data. The list mode, the partners, hasMore and fromType
// are copied; params are copied only when the route carries them, and otherwise the screen keeps
// its own default.
const Route<PartnerMapRoute>::Registration partnerMapRoute{
    [](const PartnerMapRoute& d) -> Route<PartnerMapRoute>::Screen {
        auto s = std::make_shared<PartnerMapViewController>();
        s->listMode = d.listMode;
        s->partners = d.partners;
        s->hasMore = d.hasMore;
        s->fromType = d.fromType;
        if (d.params) s->params = *d.params;
        return s;
    },
    isScreen<PartnerMapViewController>};

// The product map takes only the product type, plus the params when the route carries them.
const Route<ProductMapRoute>::Registration productMapRoute{
    [](const ProductMapRoute& d) -> Route<ProductMapRoute>::Screen {
        auto s = std::make_shared<ProductMapViewController>();
        s->productType = d.productType;
        if (d.params) s->params = *d.params;
        return s;
    },
    isScreen<ProductMapViewController>};

}  // namespace

}  // namespace quorvi
