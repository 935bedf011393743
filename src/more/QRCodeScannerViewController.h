#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The QR scanner. Stand-in: the scanner screen replaces this header with its own.
class QRCodeScannerViewController : public BaseViewController {
    PLATFORM_CLASS(QRCodeScannerViewController)
};

}  // namespace quorvi
