#pragma once

#include <functional>
#include <string>

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

class BaseViewController;

// The logged-in customer's favourites, asked and added the same way from every page with a 喜欢
// button (merchant, deal, coupon).
class FavouriteRequest {
  public:
    static constexpr const char* kAddAction = "ManageFavorites";
    static constexpr const char* kLikedAction = "GetFavoriteProduct";
    // "type" of an added favourite.
    static constexpr const char* kMerchantType = "1";
    static constexpr const char* kProductType = "2";

    // The alert a refused add shows: Untitled has no title and, without a "notice", no message;
    // BlankTitle (the film page's) has the title "" and the message "" when no "notice" came.
    enum class RefusalAlert { Untitled, BlankTitle };

    // "ManageFavorites" adding the item: overlay "提交中..."; an accepted answer ("result" reads
    // true) goes to `liked`; a refusal shows its "notice" in an alert; a failure the toast
    // "网络不给力！". The request holds the screen.
    static void add(BaseViewController& screen, const std::string& id, const std::string& type,
                    std::function<void()> liked, RefusalAlert refusal = RefusalAlert::Untitled);
    // "GetFavoriteProduct" of a product ("producttype" "1" coupon, "2" deal): `done` hears whether
    // the answer lists it, i.e. any "info" that is not null, whatever "result" says. A failure is
    // only logged. The caller decides how its screen is held.
    static void loadLiked(int productId, const std::string& productType, std::function<void(bool liked)> done);
    // The same without a product: whether the customer likes any product of the type.
    static void loadAnyLiked(const std::string& productType, std::function<void(bool liked)> done);

  private:
    static void askLiked(const platform::Json& parameters, std::function<void(bool liked)> done);
};

}  // namespace quorvi
