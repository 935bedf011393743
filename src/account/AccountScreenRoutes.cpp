// The screens of this folder that other subsystems open, registered for their routes.

#include "account/AddressListViewController.h"
#include "account/ChangeNumViewController.h"
#include "account/LoginViewController.h"
#include "shell/routes/AddressListRoute.h"
#include "shell/routes/ChangeNumRoute.h"
#include "shell/routes/LoginRoute.h"

namespace quorvi {

namespace {

// Each Registration pairs a factory that makes the screen for a route with isScreen of that
// screen's type; this factory ignores the route's contents and makes a fresh login screen each
// time.
const Route<LoginRoute>::Registration loginRoute{
    [](const LoginRoute&) -> Route<LoginRoute>::Screen { return std::make_shared<LoginViewController>(); },
    isScreen<LoginViewController>};

const Route<ChangeNumRoute>::Registration changeNumRoute{
    [](const ChangeNumRoute&) -> Route<ChangeNumRoute>::Screen { return std::make_shared<ChangeNumViewController>(); },
    isScreen<ChangeNumViewController>};

const Route<AddressListRoute>::Registration addressListRoute{
    [](const AddressListRoute& d) -> Route<AddressListRoute>::Screen {
        auto s = std::make_shared<AddressListViewController>();
        // A chooser route opens the list in kChooseMode; otherwise fromWhichVC keeps whatever the
        // screen starts with. The route's delegate is handed over in both cases.
        if (d.chooser) s->fromWhichVC = AddressListViewController::kChooseMode;
        s->delegate = d.delegate;
        return s;
    },
    isScreen<AddressListViewController>};

}  // namespace

}  // namespace quorvi
