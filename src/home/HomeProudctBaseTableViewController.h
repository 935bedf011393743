#pragma once

#include "shell/PartnerBaseTableViewController.h"

namespace quorvi {

// The base of the Home list. It keeps the merchant lists' filter state, choice lists and code
// getters (rebuilt on the same notifications), their "GetPartnerList" loader, and a picker that
// it never shows and answers with nothing; the Home screen replaces the loader with its own.
class HomeProudctBaseTableViewController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(HomeProudctBaseTableViewController)

  public:
    using PartnerBaseTableViewController::PartnerBaseTableViewController;

    // Hidden below the Home bar, at the same place on every system version.
    void initPickerView() override;

    // The picker is never shown: no rows, no titles, choices ignored.
    void didSelectLevelsAtIndexPath(TTPickerView& pickerView, const TTIndexPath& indexPath) override;
    void didSelectTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    int32_t numberOfRowsInTopLevel(TTPickerView& pickerView) override;
    int32_t numberOfRowsByTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    std::optional<std::string> titleForTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    std::optional<std::string> titleForIndexPath(TTPickerView& pickerView,
                                                 const TTIndexPath& indexPath) override;
};

}  // namespace quorvi
