#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/JsonFwd.h"
#include "shell/AnswerRule.h"

namespace quorvi {

class BaseViewController;

// The one page-loading step of the paged lists (and of each tab of a list with tabs). It keeps
// the list's counters, which stay the list's own fields: the last page taken, whether more
// exist, whether a load runs. For each page request it
//   takes a ticket (a page-1 ticket outdates every earlier one),
//   shows the overlay,
//   on an answer or a failure outdated by a newer first page: nothing at all, that load owns
//     the overlay and the loading state now;
//   otherwise hides the overlay; an answer accepted by the rule goes to `take`, then the page
//     counter becomes that page and "hasmore" says whether more exist; a refusal or a failure
//     leaves the counter where it was, so the next "more" asks the same page again, and shows
//     the style's toast, alert or network notice for it when it has one;
//   and always ends the load (the loading flag drops, then `end`).
// A list that falls back on something of its own when the network fails passes `failed`, which
// runs for a failure that is not outdated, before the load ends.
//
// The blocks hold the screen and reach the loader through it, so a loader must be a member of
// the screen it is given.
class PageLoader {
  public:
    struct Style {
        // None: no overlay; the empty text: an overlay without text.
        std::optional<std::string> overlayText = "加载中...";
        AnswerRule rule = AnswerRule::AcceptedAnswer;
        // Toasts of a refused answer and of a network failure; none: nothing is shown.
        std::optional<std::string> refusalToast;
        std::optional<std::string> failureToast;
        // A refused answer: an alert without title with this text and the one button "确定".
        std::optional<std::string> refusalAlert;
        // A network failure: the screen's network-unavailable notice.
        bool failureShowsNetworkNotice = false;
        // An accepted answer without an "info" list leaves "has more" as it was.
        bool keepsHasMoreWithoutList = false;
    };
    using Take = std::function<void(const platform::Json& answer, int32_t page)>;
    using End = std::function<void()>;
    using Failed = std::function<void(int32_t page)>;

    PageLoader(int32_t& pageIndex, bool& hasMore, bool& loading)
        : pageIndex_(pageIndex), hasMore_(hasMore), loading_(loading) {}
    PageLoader(const PageLoader&) = delete;
    PageLoader& operator=(const PageLoader&) = delete;

    void load(const std::shared_ptr<BaseViewController>& screen, const std::string& action,
              const platform::Json& parameters, int32_t page, const Style& style, Take take, End end,
              Failed failed = {});

    // The page a "more" asks: the one after the last taken.
    int32_t nextPage() const { return pageIndex_ + 1; }
    // More pages exist and none is loading: a second tap on "more" must not ask a page twice.
    bool canLoadMore() const { return hasMore_ && !loading_; }

    uint64_t ticket(int32_t page);
    bool isCurrent(uint64_t ticket) const { return ticket >= ticketFloor_; }

  private:
    int32_t& pageIndex_;
    bool& hasMore_;
    bool& loading_;
    uint64_t nextTicket_ = 1;
    uint64_t ticketFloor_ = 0;
};

}  // namespace quorvi
