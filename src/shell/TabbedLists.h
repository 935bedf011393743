#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/JsonFwd.h"
#include "shell/PageLoader.h"

namespace platform {
class Button;
class ScrollView;
class TableView;
class TableViewCell;
class View;
}  // namespace platform

namespace quorvi {

class BaseViewController;
class MoreButton;

// Three paged lists side by side in a paging container under a bar of tab buttons, one shown
// at a time (the vouchers, the rankings, the favourites, the wealth history). Each tab keeps
// its own rows, page counters, loader and more button, so an answer that lands after the user
// moved to another tab fills the tab it was asked for. Showing a tab asks its first page only
// while it has never taken an answer, and only when the screen gives the load for it; a tab
// with rows is loaded again only when the screen asks (pull-to-refresh, another filter).
//
// The loads' blocks hold the screen and reach the tabs through it: the lists must be a member
// of the screen they load for.
class TabbedLists {
  public:
    static constexpr int kTabCount = 3;
    static constexpr double kMarkerSlideSeconds = 0.25;

    struct Tab {
        // None until the tab's first accepted page.
        std::optional<std::vector<std::any>> rows;
        int32_t pageIndex = 0;
        bool hasMore = false;
        bool loading = false;
        // The tab's page-1 request outdates only its own earlier requests.
        PageLoader pages{pageIndex, hasMore, loading};
        // None until the tab's more row is first made.
        std::shared_ptr<MoreButton> moreButton;
    };
    // The views the chosen tab changes: every tab button, the marker under the chosen one and
    // the paging container of the lists.
    struct Bar {
        std::vector<std::shared_ptr<platform::Button>> buttons;
        std::shared_ptr<platform::View> marker;
        std::shared_ptr<platform::ScrollView> container;
    };
    // The records of an accepted answer for that page (side work of the screen's own may go here).
    using Records = std::function<std::vector<std::any>(const platform::Json& answer, int32_t page)>;
    using Taken = std::function<void(const platform::Json& answer, int32_t page)>;

    // `firstPageIndex`: the page counter of a tab before its first answer.
    explicit TabbedLists(int32_t firstPageIndex = 0);
    TabbedLists(const TabbedLists&) = delete;
    TabbedLists& operator=(const TabbedLists&) = delete;

    static bool isTab(int index) { return index >= 0 && index < kTabCount; }
    // A tab outside 0..2 is a programming error.
    Tab& tab(int index) { return tabs_.at(static_cast<size_t>(index)); }
    const Tab& tab(int index) const { return tabs_.at(static_cast<size_t>(index)); }
    int shown() const { return shown_; }

    // The chosen look: `chosen` disabled and every other button enabled, the container paged to
    // `page` (animated), the marker sliding under `chosen`, then `slid`. Without a chosen button
    // only the container moves.
    static void showChosen(const Bar& bar, const std::shared_ptr<platform::Button>& chosen, int page,
                           std::function<void()> slid = {});
    // Shows the tab: it becomes the shown one and, when `firstLoad` is given and the tab has
    // never taken an answer, its first page is asked through it.
    void show(int index, const std::function<void(int index)>& firstLoad = {});

    // One page of the tab through its own loader (PageLoader's steps): an accepted page 1
    // replaces the tab's rows, a later page appends to them, with what `records` reads; then
    // `taken`. `end` ends every load that is not outdated; `failed` runs for a network failure.
    void load(const std::shared_ptr<BaseViewController>& screen, int index, const std::string& action,
              const platform::Json& parameters, int32_t page, const PageLoader::Style& style, Records records,
              Taken taken, PageLoader::End end, PageLoader::Failed failed = {});
    // The page a "more" of the tab asks; none while it has no more or a page of it loads.
    std::optional<int32_t> nextPage(int index) const;

    // The tab's "more" row in its table (reuse identifier `identifier`): the tab's more button,
    // made once and tagged `tag`, whose tap goes to `tapped` (the caller's block holds the screen
    // weakly).
    std::shared_ptr<platform::TableViewCell> moreCell(platform::TableView& table, int index, int tag,
                                                      const std::string& identifier,
                                                      std::function<void(platform::Button&)> tapped);

    size_t rowCount(int index) const;
    // Records read from an answer as the rows a Records block returns; none gives none.
    template <class T>
    static std::vector<std::any> rowsOf(const std::optional<std::vector<std::shared_ptr<T>>>& records) {
        if (!records) return {};
        return std::vector<std::any>(records->begin(), records->end());
    }
    // The record at the row as that type; none past the end or of another type.
    template <class T>
    std::shared_ptr<T> recordAt(int index, int row) const {
        const auto& rows = tab(index).rows;
        if (!rows || row < 0 || static_cast<size_t>(row) >= rows->size()) return nullptr;
        const auto* record = std::any_cast<std::shared_ptr<T>>(&(*rows)[static_cast<size_t>(row)]);
        return record ? *record : nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> records(int index) const {
        std::vector<std::shared_ptr<T>> found;
        if (const auto& rows = tab(index).rows)
            for (const auto& row : *rows)
                if (const auto* record = std::any_cast<std::shared_ptr<T>>(&row)) found.push_back(*record);
        return found;
    }

  private:
    std::array<Tab, kTabCount> tabs_;
    int shown_ = 0;
};

}  // namespace quorvi
