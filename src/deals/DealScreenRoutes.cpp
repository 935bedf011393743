// The screens of this folder that other subsystems open, registered for their routes.

#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/GroupPurchaseTableViewController.h"
#include "deals/ProductTableViewController.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"
#include "shell/routes/GroupPurchaseTableRoute.h"
#include "shell/routes/ProductTableRoute.h"

namespace quorvi {

namespace {

// The factory copies the route's product id, points flag and travel flag onto a new detail
// controller. isScreen for the same controller type is the registration's second argument.
const Route<GroupPurchaseDetailRoute>::Registration groupPurchaseDetailRoute{
    [](const GroupPurchaseDetailRoute& d) -> Route<GroupPurchaseDetailRoute>::Screen {
        auto s = std::make_shared<GroupPurchaseDetailViewController>();
        s->setProductId(d.productId);
        s->setIsScoreCanBuy(d.isScoreCanBuy);
        s->setIsFromTravel(d.isFromTravel);
        return s;
    },
    isScreen<GroupPurchaseDetailViewController>};

// Only fromType is carried over from the route; the table controller is otherwise built with its
// defaults.
const Route<GroupPurchaseTableRoute>::Registration groupPurchaseTableRoute{
    [](const GroupPurchaseTableRoute& d) -> Route<GroupPurchaseTableRoute>::Screen {
        auto s = std::make_shared<GroupPurchaseTableViewController>();
        s->fromType = d.fromType;
        return s;
    },
    isScreen<GroupPurchaseTableViewController>};

// The product table takes nothing from its route, so every opening builds the same fresh screen.
const Route<ProductTableRoute>::Registration productTableRoute{
    [](const ProductTableRoute&) -> Route<ProductTableRoute>::Screen { return std::make_shared<ProductTableViewController>(); },
    isScreen<ProductTableViewController>};

}  // namespace

}  // namespace quorvi
