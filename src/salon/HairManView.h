#pragma once

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/LayoutBindings.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class HairManView;
class ReserveHairManListInfo;

class HairManViewDelegate {
  public:
    virtual ~HairManViewDelegate() = default;
    // The tile's own button toggled its mark; optional.
    virtual void hairManViewClick() {}
};

// A stylist of the salon's own booking: picture, name, age and city, and the mark shown while
// the stylist is chosen (the screen toggles it).
class HairManView : public platform::Button, public platform::LayoutOwner {
    PLATFORM_CLASS(HairManView)

  public:
    static constexpr const char* kLayoutName = "HairManView";
    static constexpr double kTileWidth = 94;
    static constexpr double kTileHeight = 124;

    HairManView();
    static void bindings(platform::LayoutBindings& b);

    // Fills every view afresh; the mark starts hidden.
    void setInfo(std::shared_ptr<ReserveHairManListInfo> record);
    // The tile's own button: toggles the mark and tells the delegate, choosing nobody itself.
    void choseAction(platform::Button& sender);
    bool isMarked() const;
    void setMarked(bool marked);

    std::shared_ptr<ReserveHairManListInfo> info;
    std::weak_ptr<HairManViewDelegate> delegate;
    std::shared_ptr<platform::ImageView> icon;
    std::shared_ptr<platform::ImageView> choseIcon;
    std::shared_ptr<platform::Label> name;
    std::shared_ptr<platform::Label> age;
    std::shared_ptr<platform::Label> city;
    std::shared_ptr<platform::Button> choseBtn;
};

}  // namespace quorvi
