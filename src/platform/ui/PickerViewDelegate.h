#pragma once

#include <memory>
#include <string>

namespace platform {

class PickerView;
class View;

// Every operation is optional.
class PickerViewDelegate {
  public:
    virtual ~PickerViewDelegate() = default;
    virtual std::string titleForRow(PickerView&, int /*row*/, int /*component*/) { return {}; }
    // A row drawn by a view instead of a title; `reusing` is the view the row had before.
    virtual std::shared_ptr<View> viewForRow(PickerView&, int /*row*/, int /*component*/,
                                             std::shared_ptr<View> /*reusing*/) {
        return nullptr;
    }
    // The user settled on a row (not called for selectRow from code).
    virtual void didSelectRow(PickerView&, int /*row*/, int /*component*/) {}
    // 0: the picker decides.
    virtual double widthForComponent(PickerView&, int /*component*/) { return 0; }
    virtual double rowHeightForComponent(PickerView&, int /*component*/) { return 0; }
};

}  // namespace platform
