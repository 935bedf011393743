#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorvi {

class TTPickerView;

// One entry of the picker's second level: the row in the left column, then the row in the
// right column.
struct TTIndexPath {
    int32_t topLevel = 0;
    int32_t secondLevel = 0;

    bool operator==(const TTIndexPath&) const = default;
};

// What the drop-down picker asks its owner. The counts and titles are required; the icon and the
// two pick notifications are optional (the defaults answer no icon and ignore picks).
class TTPickerViewDelegate {
  public:
    virtual ~TTPickerViewDelegate() = default;

    virtual int32_t numberOfRowsInTopLevel(TTPickerView& pickerView) = 0;
    virtual int32_t numberOfRowsByTopLevel(TTPickerView& pickerView, int32_t topLevel) = 0;
    virtual std::optional<std::string> titleForTopLevel(TTPickerView& pickerView, int32_t topLevel) = 0;
    virtual std::optional<std::string> titleForIndexPath(TTPickerView& pickerView,
                                                         const TTIndexPath& indexPath) = 0;

    // A picture shown before a left-column row's text; none or empty shows none.
    virtual std::optional<std::string> iconNameForTopLevel(TTPickerView& /*pickerView*/,
                                                           int32_t /*topLevel*/) {
        return std::nullopt;
    }
    // The user picked a row of the right column.
    virtual void didSelectLevelsAtIndexPath(TTPickerView& /*pickerView*/, const TTIndexPath& /*indexPath*/) {}
    // The user picked a row of the left column (in either mode).
    virtual void didSelectTopLevel(TTPickerView& /*pickerView*/, int32_t /*topLevel*/) {}
};

}  // namespace quorvi
