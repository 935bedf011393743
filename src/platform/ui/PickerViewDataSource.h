/*
 * Supplies a picker's component count and each component's row count; the picker reads negative
 * counts as zero.
 */
#pragma once

namespace platform {

class PickerView;

class PickerViewDataSource {
  public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponentsInPickerView(PickerView& pickerView) = 0;
    virtual int numberOfRowsInComponent(PickerView& pickerView, int component) = 0;
};

}  // namespace platform
