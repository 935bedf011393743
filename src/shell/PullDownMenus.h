#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class Button;
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class TTPickerView;

// The pull-down under a filtered list's bar: a button opens its menu in the one picker, switches
// the picker to it, or closes it when it is the one open. Closing hides the picker, the cover and
// the pointer and brings the bar's controls to rest. The options carry what the bars do differently.
class PullDownMenus {
  public:
    // The menus, by their place on the bar.
    static constexpr int32_t kAreaMenu = 0;
    static constexpr int32_t kCategoryMenu = 1;
    static constexpr int32_t kSortMenu = 2;

    // Opening turns the menu's arrow on by a half turn in kArrowTurnDuration (an arrow already
    // turned over stays so), and the other arrows come to rest at once.
    enum class ArrowTurn {
        // Closing turns the open menu's arrow on by another half turn, back to rest.
        TurnsBackOnClose,
        // Closing sets every arrow at rest at once.
        RestsAtOnceOnClose,
    };
    static constexpr double kArrowTurnDuration = 0.2;
    struct Options {
        // x of the pointer under the area, category and sort controls.
        std::array<double, 3> indicatorX{80, 187, 292};
        // The open menu's icon button is selected and its label drawn in the highlight colour.
        bool marksOpenControl = false;
        ArrowTurn arrowTurn = ArrowTurn::TurnsBackOnClose;
        // A menu without rows still opens (otherwise its button does nothing).
        bool emptyMenuOpens = false;
        // The picker learns its columns before it shows (otherwise just after).
        bool levelsBeforeShowing = false;
        // The dimming button's alpha, toggled on every press of a bar button; none: no dimming.
        std::optional<double> maskAlpha;
    };
    // The bar's controls by menu (area, category, sort), any of them may be missing.
    struct Controls {
        std::shared_ptr<TTPickerView> picker;
        std::shared_ptr<platform::View> transparentView;
        std::shared_ptr<platform::ImageView> indicator;
        std::shared_ptr<platform::Button> mask;
        std::array<std::shared_ptr<platform::ImageView>, 3> arrows;
        std::array<std::shared_ptr<platform::Button>, 3> icons;
        std::array<std::shared_ptr<platform::Label>, 3> labels;
    };

    PullDownMenus(Controls controls, Options options);

    bool isOpen() const;
    // Shows `item` with `rows` rows in `levels` columns, or closes it when it is the open one.
    // False when the picker is left closed; else the caller fills and marks the picker.
    bool show(int32_t& selectItem, int32_t item, size_t rows, int32_t levels);
    void hide(int32_t selectItem);
    // The controls of `selectItem` marked open, or every control at rest.
    void mark(int32_t selectItem, bool open);

  private:
    Controls _controls;
    Options _options;
};

}  // namespace quorvi
