/*
 * Keeps the pull-down's open state in the picker's visibility. isOpen reads it; show opens,
 * switches or closes a menu; hide closes everything and calls mark to bring the controls to rest.
 * The caller owns the selected menu index and passes it in. show writes that index only when a
 * menu opens, and after a true return the caller fills the picker and calls mark with open.
 */
#include "shell/PullDownMenus.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "shell/HalfTurn.h"
#include "shell/TTPickerView.h"

using namespace platform;

namespace quorvi {

namespace {

const Color kOpenLabelColor = Color::rgb255(0, 121, 216);

// Anything but the area or category menu, an out-of-range value included, counts as sort, so the
// control arrays are always indexed 0 to 2.
size_t controlIndex(int32_t item) {
    return item == PullDownMenus::kAreaMenu ? 0 : item == PullDownMenus::kCategoryMenu ? 1 : 2;
}

}  // namespace

PullDownMenus::PullDownMenus(Controls controls, Options options)
    : _controls(std::move(controls)), _options(options) {}

bool PullDownMenus::isOpen() const {
    return _controls.picker && !_controls.picker->isHidden();
}

bool PullDownMenus::show(int32_t& selectItem, int32_t item, size_t rows, int32_t levels) {
    auto& picker = _controls.picker;
    if (!picker) return false;
    // The mask toggles before the close check, so it flips on every press, even one that then
    // closes the menu or is refused.
    if (_options.maskAlpha && _controls.mask)
        _controls.mask->setAlpha(_controls.mask->alpha() == 0 ? *_options.maskAlpha : 0);
    if (isOpen() && selectItem == item) {
        hide(selectItem);
        return false;
    }
    if (rows == 0 && !_options.emptyMenuOpens) return false;
    selectItem = item;
    if (_controls.transparentView) _controls.transparentView->setHidden(false);
    // With the default options, the category menu (1) puts the pointer at x 187.
    if (_controls.indicator && item >= 0 && static_cast<size_t>(item) < _options.indicatorX.size()) {
        _controls.indicator->setHidden(false);
        _controls.indicator->setFrame(Rect{_options.indicatorX[static_cast<size_t>(item)], 35, 14, 10});
    }
    if (_options.levelsBeforeShowing) {
        picker->setLevelCount(levels);
        picker->setHidden(false);
    } else {
        picker->setHidden(false);
        picker->setLevelCount(levels);
    }
    return true;
}

void PullDownMenus::hide(int32_t selectItem) {
    if (_options.maskAlpha && _controls.mask) _controls.mask->setAlpha(0);
    if (_controls.transparentView) _controls.transparentView->setHidden(true);
    if (_controls.indicator) _controls.indicator->setHidden(true);
    if (_controls.picker) _controls.picker->setHidden(true);
    mark(selectItem, false);
}

void PullDownMenus::mark(int32_t selectItem, bool open) {
    const size_t current = controlIndex(selectItem);
    const bool restsAtOnce = !open && _options.arrowTurn == ArrowTurn::RestsAtOnceOnClose;
    for (size_t i = 0; i < _controls.arrows.size(); ++i) {
        const bool marked = open && i == current;
        const auto& arrow = _controls.arrows[i];
        // Example: opening category while area is open resets the area arrow at once and
        // half-turns the category arrow. Closing turns it back, or, with RestsAtOnceOnClose,
        // resets every arrow at once.
        if (arrow && (i != current || restsAtOnce)) arrow->setTransform(Transform::identity());
        if (_options.marksOpenControl) {
            if (_controls.icons[i]) _controls.icons[i]->setSelected(marked);
            if (_controls.labels[i]) _controls.labels[i]->setTextColor(marked ? kOpenLabelColor : Color::gray());
        }
    }
    const auto& arrow = _controls.arrows[current];
    if (restsAtOnce || !arrow) return;
    // Each turn is a half turn on from where the arrow stands. An arrow already pointing the asked
    // way is left: a close with no menu open (the screen going out of view) must not turn a
    // resting arrow over, nor a menu opened again under its turned arrow turn it back.
    if (standsTurnedOver(*arrow) != open) turnOnByHalfTurn(*arrow, kArrowTurnDuration);
}

}  // namespace quorvi
