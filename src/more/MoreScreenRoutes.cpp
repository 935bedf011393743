// The screens of this folder that other subsystems open, registered for their routes.

#include "more/QRCodeScannerViewController.h"
#include "more/ShareViewController.h"
#include "shell/routes/QRCodeScannerRoute.h"
#include "shell/routes/ShareRoute.h"

namespace quorvi {

namespace {

// Every scanner route opens a new scanner screen, and the route's fields are not read.
const Route<QRCodeScannerRoute>::Registration qRCodeScannerRoute{
    [](const QRCodeScannerRoute&) -> Route<QRCodeScannerRoute>::Screen { return std::make_shared<QRCodeScannerViewController>(); },
    isScreen<QRCodeScannerViewController>};

// The share screen is built from the route's sheet item; when forSheetItem gives nothing, the
// route gives no screen.
const Route<ShareRoute>::Registration shareRoute{
    [](const ShareRoute& d) -> Route<ShareRoute>::Screen {
        auto s = ShareViewController::forSheetItem(d.sheetItem);
        if (!s) return nullptr;
        // The route's other fields are copied onto the new screen's members.
        s->flag = d.flag;
        s->shareName = d.shareName;
        s->address = d.address;
        s->phone = d.phone;
        s->contentUrl = d.contentUrl;
        s->imageUrl = d.imageUrl;
        return s;
    },
    isScreen<ShareViewController>};

}  // namespace

}  // namespace quorvi
