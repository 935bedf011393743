#pragma once

#include <cstddef>
#include <memory>

namespace platform {
class Image;
}  // namespace platform

namespace quorvi {

class CoverFlowView;

// What a cover flow asks of its owner.
class CoverFlowViewDataSource {
  public:
    virtual ~CoverFlowViewDataSource() = default;
    // The item needs its picture; the owner answers with loadImageForItemAtIndex.
    virtual void requestImageForItemAtIndex(CoverFlowView& coverFlow, size_t index) = 0;
    // The placeholder taken by setupInitialState.
    virtual std::shared_ptr<platform::Image> defaultImage(CoverFlowView& coverFlow) = 0;
};

}  // namespace quorvi
