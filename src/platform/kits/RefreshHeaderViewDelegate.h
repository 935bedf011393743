#pragma once

#include <optional>

namespace platform {

class RefreshHeaderView;

class RefreshHeaderViewDelegate {
  public:
    virtual ~RefreshHeaderViewDelegate() = default;
    // The user let go far enough down: start loading.
    virtual void refreshHeaderDidTriggerRefresh(RefreshHeaderView&) = 0;
    // While true, pulling does not arm the header and letting go starts nothing.
    virtual bool refreshHeaderDataSourceIsLoading(RefreshHeaderView&) = 0;
    // Seconds since 1970; none leaves the last-update line empty.
    virtual std::optional<double> refreshHeaderDataSourceLastUpdated(RefreshHeaderView&) {
        return std::nullopt;
    }
};

}  // namespace platform
