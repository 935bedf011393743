/*
 * Puts every kit back into its first-use state in one call, by calling each kit's own reset
 * through either a static function or the kit's shared instance.
 */
#include "platform/kits/Kits.h"

#include "platform/kits/Analytics.h"
#include "platform/kits/CardPayment.h"
#include "platform/kits/AssetsPickerController.h"
#include "platform/kits/ChatKit.h"
#include "platform/kits/ImagePickerController.h"
#include "platform/kits/LocationController.h"
#include "platform/kits/MapRouteSearch.h"
#include "platform/kits/MapServicesController.h"
#include "platform/kits/MessageComposeViewController.h"
#include "platform/kits/PushKit.h"
#include "platform/kits/Reachability.h"
#include "platform/kits/ShareKit.h"
#include "platform/kits/SystemSound.h"
#include "platform/kits/WebImageCache.h"
#include "platform/kits/WebImageLoader.h"

namespace platform {

void Kits::resetAll() {
    LocationController::reset();
    MapServicesController::reset();
    MapRouteSearch::reset();
    Reachability::shared().reset();
    PushKit::shared().reset();
    ShareKit::shared().reset();
    Analytics::shared().reset();
    ChatKit::shared().reset();
    WebImageLoader::shared().reset();
    // The image cache is reset in two steps here: its memory is emptied and its budget goes back
    // to kDefaultMemoryBudget, which undoes any budget a test set.
    WebImageCache::shared().clearMemory();
    WebImageCache::shared().setMemoryBudget(WebImageCache::kDefaultMemoryBudget);
    SystemSound::reset();
    ImagePickerController::reset();
    MessageComposeViewController::reset();
    CardPayment::shared().reset();
    AssetsPickerController::reset();
}

}  // namespace platform
