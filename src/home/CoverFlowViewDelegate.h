#pragma once

#include <cstddef>

namespace quorvi {

class CoverFlowView;

class CoverFlowViewDelegate {
  public:
    virtual ~CoverFlowViewDelegate() = default;
    // The centred item was tapped.
    virtual void didSelectItemAtIndex(CoverFlowView& coverFlow, size_t index) = 0;
};

}  // namespace quorvi
