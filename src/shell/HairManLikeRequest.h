#pragma once

#include <functional>
#include <string>

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

class BaseViewController;
class ReserveHairManListInfo;

// The stylist like and comment request of the logged-in customer. A stylist counts as liked when
// its `isFavoured` is not 0: a like then takes the like back, and an accepted one flips the mark
// (0 becomes 1, anything else 0), so the next press asks the other way round.
class HairManLikeRequest {
  public:
    static constexpr const char* kAction = "likeartnercustomeradd";

    enum class Like { Add, TakeBack };

    static bool isLiked(int isFavoured) { return isFavoured != 0; }
    static int flipped(int isFavoured) { return isFavoured == 0 ? 1 : 0; }
    // The like that flips the stylist's mark.
    static Like likeFor(int isFavoured) { return isLiked(isFavoured) ? Like::TakeBack : Like::Add; }

    static platform::Json likeParameters(const std::string& stylistId, const std::string& photoId, Like like);
    // The like that flips this stylist's mark.
    static platform::Json likeParameters(const ReserveHairManListInfo& stylist);
    static platform::Json commentParameters(const std::string& stylistId, const std::string& photoId,
                                            const std::string& comment, const std::string& customerName);

    // A like under "加载中...": an accepted answer goes to `accepted`; a refusal shows its notice as
    // a toast; a network failure only takes the overlay away.
    static void sendLike(BaseViewController& screen, const platform::Json& parameters,
                         std::function<void()> accepted);
};

}  // namespace quorvi
