#pragma once

#include "shell/Route.h"

namespace quorvi {

// The QR code scanner.
struct QRCodeScannerRoute {};

}  // namespace quorvi
