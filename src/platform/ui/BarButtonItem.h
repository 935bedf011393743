#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/TargetActions.h"

namespace platform {

class Image;
class View;

// A button of a navigation bar: a title, a picture or a view of its own, and a target-action.
class BarButtonItem {
  public:
    using Action = std::function<void(BarButtonItem& sender)>;
    enum class Style { Plain, Bordered, Done };

    BarButtonItem() = default;
    // The target is held weakly; an empty one means the action belongs to nobody.
    BarButtonItem(std::string title, Style style, std::weak_ptr<void> target, Action action);
    BarButtonItem(std::shared_ptr<Image> image, Style style, std::weak_ptr<void> target, Action action);
    explicit BarButtonItem(std::shared_ptr<View> customView);

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::shared_ptr<Image>& image() const { return image_; }
    void setImage(std::shared_ptr<Image> image);
    const std::shared_ptr<View>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<View> view);
    Style style() const { return style_; }
    void setStyle(Style style) { style_ = style; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    void setTarget(std::weak_ptr<void> target, Action action);
    // What a tap does: the action, when enabled.
    void sendAction();

    // The navigation bar showing the item listens here.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

  private:
    void changed() {
        if (changed_) changed_();
    }

    std::string title_;
    std::shared_ptr<Image> image_;
    std::shared_ptr<View> customView_;
    Style style_ = Style::Plain;
    bool enabled_ = true;
    int tag_ = 0;
    TargetActions<BarButtonItem> actions_;
    std::function<void()> changed_;
};

}  // namespace platform
