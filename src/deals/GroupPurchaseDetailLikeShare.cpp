/*
 * Runs the deal page's like and share actions through the favourites request and the share kit.
 * like holds the screen strongly until the request answers, so its toast always has a screen to
 * show on. loadLiked holds it weakly, so a closed screen never hears its answer.
 */
#include "deals/GroupPurchaseDetailLikeShare.h"

#include <utility>

#include "platform/kits/ShareKit.h"
#include "service/Deployment.h"
#include "shell/BaseViewController.h"
#include "shell/FavouriteRequest.h"

using namespace platform;

namespace quorvi {

void GroupPurchaseDetailLikeShare::like(BaseViewController& screen, int productId,
                                        std::function<void()> liked) {
    // This strong capture keeps the screen alive until the favourites answer arrives, then shows
    // the toast before calling `liked`.
    auto self = screen.sharedAs<BaseViewController>();
    FavouriteRequest::add(screen, std::to_string(productId), FavouriteRequest::kProductType,
                          [self, liked = std::move(liked)] {
                              self->showToast(kLikedToast);
                              liked();
                          });
}

void GroupPurchaseDetailLikeShare::loadLiked(BaseViewController& screen, int productId,
                                             std::function<void(bool liked)> done) {
    // A closed screen goes at once; its late answer finds nothing.
    std::weak_ptr<BaseViewController> weakSelf = screen.sharedAs<BaseViewController>();
    FavouriteRequest::loadLiked(productId, FavouriteRequest::kProductType,
                                [weakSelf, done = std::move(done)](bool liked) {
                                    // The lock only tests whether the screen still lives; the
                                    // pointer is dropped at once and `done` gets just the flag.
                                    if (weakSelf.lock()) done(liked);
                                });
}

// The delegate stays weak and is moved into the sheet, so sharing does not keep it alive.
void GroupPurchaseDetailLikeShare::share(const std::string& text, std::weak_ptr<void> delegate) {
    ShareKit::shared().showShareSheet(ShareKit::Sheet{
        .appKey = std::string(deployment::kShareAppKey),
        .text = text,
        .imageName = "icon.png",
        .platforms = {SharePlatform::MicroBlog, SharePlatform::SecondMicroBlog, SharePlatform::ChatSession,
                      SharePlatform::ChatTimeline},
        .delegate = std::move(delegate),
    });
}

}  // namespace quorvi
