#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/JsonFwd.h"
#include "shell/AnswerRule.h"

namespace quorvi {

class BaseViewController;

// One request a screen sends for the user, answered one way everywhere: the overlay with its
// text while it runs; the answer judged by the named rule; an accepted answer goes to
// `accepted`; a refusal (or an answer that is no JSON) shows the answer's "notice" as the style
// says and goes to `refused`; a network failure shows the failure notice and goes to `failed`.
// The blocks hold the screen, as request blocks do, unless the style says the request holds it
// weakly: then a screen gone before the answer lands gets nothing (no notice, no block), and
// the caller's blocks hold it weakly too.
class ScreenRequest {
  public:
    // TextToast: a toast of refusalText whatever the answer's notice says.
    enum class RefusalNotice { None, Alert, Toast, TextToast };
    // ErrorAlert: an alert "提示" with the error's own description.
    enum class FailureNotice { None, NetworkNotAvailable, Toast, ErrorAlert };
    enum class ScreenHold { Strong, Weak };
    struct Style {
        // None: no overlay.
        std::optional<std::string> overlayText;
        AnswerRule rule = AnswerRule::ResponseState;
        // An alert ("确定") or a toast of the notice; a refusal without one shows refusalText.
        RefusalNotice refusal = RefusalNotice::None;
        // The alert's title; none: an alert without one.
        std::optional<std::string> refusalTitle;
        std::string refusalText;
        // showNetworkNotAvailable(), or a toast of failureText.
        FailureNotice failure = FailureNotice::NetworkNotAvailable;
        std::string failureText;
        float toastSeconds = 2.0f;
        ScreenHold hold = ScreenHold::Strong;
    };
    using Accepted = std::function<void(const platform::Json& answer)>;
    // The answer as received; null when it was no JSON.
    using Refused = std::function<void(const platform::Json& answer)>;
    using Failed = std::function<void()>;

    static void send(BaseViewController& screen, const std::string& action, const platform::Json& parameters,
                     const Style& style, Accepted accepted, Refused refused = {}, Failed failed = {});
};

}  // namespace quorvi
