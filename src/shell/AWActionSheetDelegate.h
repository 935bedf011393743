#pragma once

#include <memory>

namespace quorvi {

class AWActionSheetCell;

// The screen that opens the share sheet: it makes a cell per index and hears which one was tapped.
class AWActionSheetDelegate {
  public:
    virtual ~AWActionSheetDelegate() = default;
    // Never asked: the sheet shows its own four targets.
    virtual int numberOfItemsInActionSheet() { return 0; }
    // A new cell whose index is set to `index`; every sheet of ours wants just that.
    virtual std::shared_ptr<AWActionSheetCell> cellForActionAtIndex(int index);
    virtual void DidTapOnItemAtIndex(int index) = 0;
};

}  // namespace quorvi
