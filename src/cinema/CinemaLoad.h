#pragma once

#include <functional>
#include <string>

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

class BaseViewController;

// The two loads of one cinema's page: its detail with its group tickets, and the films it shows
// with their showtimes. Both hide the screen's overlay whatever the outcome.
class CinemaLoad {
  public:
    // "GetPartnerDetail" near the user; a refusal shows the toast "加载失败", a network failure
    // "网络不给力！"; `loaded` gets an accepted answer.
    static void loadPartnerDetail(BaseViewController& screen, const std::string& partnerId,
                                  std::function<void(const platform::Json& answer)> loaded);
    // The parameters of "GetMoviePlays" for the cinema, as the logged-in customer.
    static platform::Json moviePlaysParameters(const std::string& partnerId);
    // "GetMoviePlays": every answer goes to `answered`, whatever its "result" says; a network
    // failure says nothing.
    static void loadMoviePlays(BaseViewController& screen, const platform::Json& parameters,
                               std::function<void(const platform::Json& answer)> answered);
};

}  // namespace quorvi
