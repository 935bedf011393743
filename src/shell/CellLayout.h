#pragma once

#include <memory>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}  // namespace platform

namespace quorvi {

// A cell's layout as its builder makes it: each view goes into the cell's content view and binds
// to the cell's outlet of that name.
class CellLayout {
  public:
    template <class Cell>
    CellLayout(platform::LayoutBuilder& builder, const std::shared_ptr<Cell>& cell)
        : builder_(builder), content_(cell->contentView()), owner_(cell) {}

    template <class V>
    std::shared_ptr<V> add(std::shared_ptr<V> view, const char* outlet) {
        content_->addSubview(view);
        builder_.outlet(owner_, outlet, std::static_pointer_cast<platform::View>(view));
        return view;
    }

    // A label in the system font of that size and colour.
    static std::shared_ptr<platform::Label> label(platform::Rect frame, double size, platform::Color color);

  private:
    platform::LayoutBuilder& builder_;
    std::shared_ptr<platform::View> content_;
    std::shared_ptr<platform::LayoutOwner> owner_;
};

}  // namespace quorvi
