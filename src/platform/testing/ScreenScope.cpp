/*
 * Answers what a person sees and can touch in one window and in the popup windows shown over it.
 * windows lists them, visibleControllers and topScreen follow presented, pushed and selected
 * controllers, walk visits views parent before children, and visibleRect, beneathTopScreen and
 * coveredBy decide what shows. whyNotVisible and whyNotTappable turn those checks into one
 * sentence naming the first reason found, in a fixed order. describe and quote format views and
 * texts for those sentences. layout lays out every listed window; the other checks read frames as
 * they stand.
 */
#include "platform/testing/ScreenScope.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/kits/MapAnnotationView.h"
#include "platform/kits/MapView.h"
#include "platform/kits/ProgressOverlay.h"
#include "platform/testing/By.h"
#include "platform/testing/TerminalText.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

namespace platform {

namespace {

// %g prints the shortest form: 320.0 prints as "320" and 0.5 as "0.5", while very large or small
// values switch to exponent form.
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string pointText(Point p) {
    return "(" + number(p.x) + ", " + number(p.y) + ")";
}

std::string rectText(const Rect& r) {
    return "(" + number(r.origin.x) + ", " + number(r.origin.y) + ", " + number(r.size.width) + " x " +
           number(r.size.height) + ")";
}

// Every controller reachable from the root: all children, whether shown or not, and what is presented.
void collectAll(const std::shared_ptr<ViewController>& c, std::vector<std::shared_ptr<ViewController>>& out) {
    // The seen check stops a controller reached twice, or a presentation chain that loops back,
    // from being added again or recursing forever.
    if (!c || std::find(out.begin(), out.end(), c) != out.end()) return;
    out.push_back(c);
    for (const auto& child : c->childViewControllers()) collectAll(child, out);
    collectAll(c->presentedViewController(), out);
}

std::string popupName(const std::shared_ptr<View>& popup) {
    if (auto alert = std::dynamic_pointer_cast<AlertView>(popup)) {
        std::string name = "the alert";
        // An empty or absent title falls back to the message, so an alert with only a message is
        // still named by its text.
        if (alert->title() && !alert->title()->empty())
            name += " " + ScreenScope::quote(*alert->title());
        else if (alert->message())
            name += " " + ScreenScope::quote(*alert->message());
        return name;
    }
    if (auto sheet = std::dynamic_pointer_cast<ActionSheet>(popup)) {
        std::string name = "the action sheet";
        if (sheet->title() && !sheet->title()->empty()) name += " " + ScreenScope::quote(*sheet->title());
        return name;
    }
    return "the " + popup->className();
}

}  // namespace

ScreenScope::ScreenScope(std::shared_ptr<Window> window) : window_(std::move(window)) {}

std::vector<std::shared_ptr<Window>> ScreenScope::windows() const {
    std::vector<std::shared_ptr<Window>> result;
    // The scope's window comes first and the popups' windows follow in registry order, without
    // repeating the scope's own window. whyNotTappable relies on this order and treats any window
    // listed after a view's window as covering it.
    if (window_) result.push_back(window_);
    for (const auto& popup : PopupRegistry::shown()) {
        if (auto w = popup->window(); w && w != window_) result.push_back(w);
    }
    return result;
}

void ScreenScope::layout() const {
    for (const auto& w : windows()) w->layoutIfNeeded();
}

std::vector<std::shared_ptr<ViewController>> ScreenScope::visibleControllers() const {
    std::vector<std::shared_ptr<ViewController>> out;
    if (!window_) return out;
    // A std::function lets the lambda call itself.
    std::function<void(const std::shared_ptr<ViewController>&)> add =
        [&](const std::shared_ptr<ViewController>& c) {
            if (!c || std::find(out.begin(), out.end(), c) != out.end()) return;
            out.push_back(c);
            // A navigation controller adds only its top screen and a tab bar controller only its
            // selected tab. Other containers add the children whose loaded views are in this
            // window, so unloaded or off-window children are skipped.
            if (auto nav = std::dynamic_pointer_cast<NavigationController>(c)) {
                add(nav->topViewController());
            } else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(c)) {
                add(tabs->selectedViewController());
            } else {
                for (const auto& child : c->childViewControllers()) {
                    auto v = child->viewIfLoaded();
                    if (v && v->windowPtr() == window_.get()) add(child);
                }
            }
        };
    // Walks the presentation chain from the root; the break stops a chain that presents a
    // controller already added.
    for (auto c = window_->rootViewController(); c; c = c->presentedViewController()) {
        if (std::find(out.begin(), out.end(), c) != out.end()) break;
        add(c);
    }
    return out;
}

std::shared_ptr<ViewController> ScreenScope::topPresentedController() const {
    if (!window_) return nullptr;
    auto c = window_->rootViewController();
    // The self check keeps a controller that presents itself from looping. The result is the last
    // controller in the chain, or null when there is no window or no root.
    while (c && c->presentedViewController() && c->presentedViewController() != c)
        c = c->presentedViewController();
    return c;
}

// Descends from the top presented controller through each navigation top and selected tab, and
// stops at a controller that is neither or has none. For example, a tab bar whose selected tab is
// a navigation controller with a pushed screen ends at that pushed screen.
std::shared_ptr<ViewController> ScreenScope::topScreen() const {
    auto c = topPresentedController();
    while (c) {
        std::shared_ptr<ViewController> next;
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(c))
            next = nav->topViewController();
        else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(c))
            next = tabs->selectedViewController();
        if (!next) break;
        c = next;
    }
    return c;
}

std::vector<std::shared_ptr<ViewController>> ScreenScope::allControllers() const {
    std::vector<std::shared_ptr<ViewController>> all;
    if (window_) collectAll(window_->rootViewController(), all);
    return all;
}

std::shared_ptr<NavigationController> ScreenScope::topNavigationController() const {
    std::shared_ptr<NavigationController> found;
    // visibleControllers adds outer controllers before inner ones and presented ones after, so the
    // last match, the innermost or last presented, wins.
    for (const auto& c : visibleControllers())
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(c)) found = nav;
    return found;
}

std::shared_ptr<TabBarController> ScreenScope::topTabBarController() const {
    std::shared_ptr<TabBarController> found;
    for (const auto& c : visibleControllers())
        if (auto tabs = std::dynamic_pointer_cast<TabBarController>(c)) found = tabs;
    return found;
}

void ScreenScope::walk(const std::function<bool(const std::shared_ptr<View>&)>& visit) const {
    // A visitor returning false skips that view's subviews, not its siblings; windows are visited
    // in windows() order.
    std::function<void(const std::shared_ptr<View>&)> step = [&](const std::shared_ptr<View>& v) {
        if (!visit(v)) return;
        auto children = v->subviews();  // a copy: visiting may change the tree
        for (const auto& child : children) step(child);
    };
    for (const auto& w : windows()) step(w);
}

bool ScreenScope::beneathTopScreen(const View& view) const {
    auto top = topPresentedController();
    auto topView = top ? top->viewIfLoaded() : nullptr;
    // Only a view in this window can be beneath the top screen, and only when that screen's view
    // sits directly in the window; anything else answers false.
    if (!topView || topView->superview() != window_ || view.windowPtr() != window_.get()) return false;
    const View* level = &view;
    while (level->superview() && level->superview() != window_) level = level->superview().get();
    if (level == topView.get() || level == window_.get()) return false;
    const auto& subviews = window_->subviews();
    auto at = [&](const View* v) {
        return std::find_if(subviews.begin(), subviews.end(), [v](const auto& s) { return s.get() == v; });
    };
    // Subviews run from back to front, so an earlier index is drawn below the top screen's view.
    return at(level) < at(topView.get());
}

Rect ScreenScope::visibleRect(const View& view) const {
    Window* w = view.windowPtr();
    if (!w) return {};
    // Starts from the view's bounds in window coordinates, clipped to the window, then narrows
    // them by each clipping or scrolling ancestor. An empty result means nothing of the view
    // shows.
    Rect r = view.convertRectTo(view.bounds(), nullptr).intersection(w->bounds());
    for (auto a = view.superview(); a && a.get() != w; a = a->superview()) {
        // Scroll views show only their bounds' part of the content, as on the phone.
        if (a->clipsToBounds() || std::dynamic_pointer_cast<ScrollView>(a))
            r = r.intersection(a->convertRectTo(a->bounds(), nullptr));
    }
    return r;
}

std::optional<std::string> ScreenScope::whereIsIt(const View& view) const {
    auto all = allControllers();
    std::shared_ptr<ViewController> owner;
    size_t depth = 0;
    for (const auto& c : all) {
        auto v = c->viewIfLoaded();
        if (!v || !view.isDescendantOfView(v.get())) continue;
        size_t d = 0;
        // Depth counts the ancestors of the controller's view, so a deeper view belongs to a more
        // inner screen. With >=, a later controller at equal depth replaces an earlier one.
        for (auto a = v->superview(); a; a = a->superview()) ++d;
        // The innermost screen's view is the one the view sits in.
        if (!owner || d >= depth) {
            owner = c;
            depth = d;
        }
    }
    if (owner) {
        std::string text = "it belongs to " + owner->className() + ", which is not on screen";
        auto top = topPresentedController();
        if (top && top != owner) text += " (" + top->className() + " is)";
        return text;
    }
    if (view.windowPtr()) return "it is in another window";
    return "it is in no window";
}

std::optional<std::string> ScreenScope::whyNotVisible(const View& view, bool offScreenCounts) const {
    // Checks run from the view outward to its window, so the nearest hidden or transparent view is
    // the one named.
    for (const View* a = &view; a; a = a->superview().get()) {
        bool self = a == &view;
        if (a->isHidden()) {
            // A hidden window is reported as such, not as a hidden container.
            if (dynamic_cast<const Window*>(a)) return std::string("its window is not visible");
            return self ? std::string("it is hidden") : "it is inside a hidden " + describe(*a);
        }
        if (a->alpha() < 0.01) {
            return self ? "it is transparent (alpha " + number(a->alpha()) + ")"
                        : "it is inside a transparent " + describe(*a);
        }
    }
    auto shownWindows = windows();
    Window* w = view.windowPtr();
    // A view in no window, or in a window that windows() does not list, is explained by whereIsIt.
    if (!w ||
        std::none_of(shownWindows.begin(), shownWindows.end(), [w](const auto& s) { return s.get() == w; }))
        return whereIsIt(view);
    // With offScreenCounts, views that are off screen or beneath the top screen count as visible;
    // only the hidden, transparent and wrong-window reasons remain.
    if (offScreenCounts) return std::nullopt;
    if (beneathTopScreen(view)) return "it is beneath the screen " + topPresentedController()->className();
    if (visibleRect(view).isEmpty()) {
        Rect r = view.convertRectTo(view.bounds(), nullptr);
        // Zero-size bounds are told apart from a view placed outside every visible area.
        if (view.bounds().isEmpty()) return "it has no size (at " + rectText(r) + ")";
        return "it is off screen (at " + rectText(r) + ")";
    }
    return std::nullopt;
}

std::optional<std::string> ScreenScope::whyNotTappable(const View& view, Point* point) const {
    // The order of the checks matters: first visibility, then user interaction on the view or any
    // ancestor, then the enabled state, then what a touch at the centre of the visible part would
    // hit.
    if (auto why = whyNotVisible(view)) return why;
    for (const View* a = &view; a; a = a->superview().get()) {
        if (a->isUserInteractionEnabled()) continue;
        if (a == &view) return std::string("it does not take touches (user interaction is off)");
        return "it is inside " + describe(*a) + ", which does not take touches";
    }
    if (auto* control = dynamic_cast<const Control*>(&view); control && !control->isEnabled())
        return std::string("it is disabled");

    // The touch point is the centre of the visible part: a visible rect of (0, 100, 320 x 40)
    // gives (160, 120).
    Point p = visibleRect(view).center();
    auto shownWindows = windows();
    Window* w = view.windowPtr();
    auto it =
        std::find_if(shownWindows.begin(), shownWindows.end(), [w](const auto& s) { return s.get() == w; });
    // whyNotVisible has already confirmed that the view's window is listed, so the find succeeds.
    // Any window listed after it lies over it.
    if (it + 1 != shownWindows.end()) {
        // Alerts and sheets take every touch on the screen below them.
        auto popups = PopupRegistry::shown();
        // The last registered popup is named as the cover, or "another window" when none is
        // registered.
        return "it is covered by " +
               (popups.empty() ? std::string("another window") : popupName(popups.back()));
    }
    auto hit = w->hitTest(p);
    // A hit on the view or anything inside it counts as reaching it; only then is the point
    // written out.
    if (hit && (hit.get() == &view || hit->isDescendantOfView(&view))) {
        if (point) *point = p;
        return std::nullopt;
    }
    if (!hit) return "a touch at " + pointText(p) + " reaches nothing";
    // A progress overlay anywhere above the hit view is named as the cover, with its label when it
    // has one.
    for (auto a = hit; a; a = a->superview()) {
        if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(a)) {
            std::string text = overlay->labelText().value_or("");
            return "it is covered by the progress overlay" +
                   (text.empty() ? std::string() : " " + quote(text));
        }
    }
    // A hit on an ancestor means that container takes the touch itself.
    if (view.isDescendantOfView(hit.get()))
        return "a touch at " + pointText(p) + " goes to " + describe(*hit) + ", which holds it";
    return "it is covered by " + describe(*hit) + " at " + pointText(p);
}

namespace {

// The chain from the view up to its window, the window first.
std::vector<const View*> screenScopeChain(const View& view) {
    std::vector<const View*> chain;
    // Inserting at the front builds the chain window first.
    for (const View* a = &view; a; a = a->superview().get()) chain.insert(chain.begin(), a);
    return chain;
}

// Whether `front` is drawn over `back` (neither holds the other).
bool screenScopeDrawnOver(const View& front, const View& back) {
    const auto f = screenScopeChain(front), b = screenScopeChain(back);
    size_t i = 0;
    while (i < f.size() && i < b.size() && f[i] == b[i]) ++i;
    // When i is 0 the views are in different windows; when i runs off either chain, one view holds
    // the other. Both cases give false.
    if (i == 0 || i >= f.size() || i >= b.size()) return false;
    const auto& siblings = f[i - 1]->subviews();
    auto at = [&](const View* v) {
        return std::find_if(siblings.begin(), siblings.end(), [v](const auto& s) { return s.get() == v; });
    };
    // f[i] and b[i] are siblings under the last shared ancestor, and a later index in subviews is
    // drawn on top.
    return at(f[i]) > at(b[i]);
}

}  // namespace

bool ScreenScope::isInert(const View& view) {
    // A visible background or any gesture recognizer makes a view not inert. Visibility is the
    // colour's alpha times the view's alpha, so colour alpha 0.5 in a view at alpha 0.01 gives
    // 0.005 and still counts as clear.
    if (view.backgroundColor().a * view.alpha() >= 0.01 || !view.gestureRecognizers().empty()) return false;
    // A button is inert only when it has no actions, no title and no picture.
    if (auto* button = dynamic_cast<const Button*>(&view))
        return !button->hasActions(ControlEvents::AllEvents) && button->currentTitle().empty() &&
               !button->currentImage() && !button->currentBackgroundImage();
    if (auto* image = dynamic_cast<const ImageView*>(&view)) return !image->displayedImage();
    if (auto* label = dynamic_cast<const Label*>(&view)) return label->text().empty();
    // Controls, lists, rows, pages, maps, text and the progress overlay take touches of their own;
    // any other clear container (the frame of a row of stars) only holds what it shows.
    return !dynamic_cast<const Control*>(&view) && !dynamic_cast<const ScrollView*>(&view) &&
           !dynamic_cast<const TableViewCell*>(&view) && !dynamic_cast<const CollectionViewCell*>(&view) &&
           !dynamic_cast<const WebView*>(&view) && !dynamic_cast<const MapView*>(&view) &&
           !dynamic_cast<const MapAnnotationView*>(&view) && !dynamic_cast<const ProgressOverlay*>(&view) &&
           !dynamic_cast<const TextView*>(&view) && !dynamic_cast<const Window*>(&view);
}

bool ScreenScope::onlyDims(const View& view) {
    auto* button = dynamic_cast<const Button*>(&view);
    // Only a button with no shown text and no picture qualifies. It then dims only when its shade
    // shows: black at alpha 0.4 in a button at alpha 1 gives 0.4, which is at least 0.01.
    if (!button || !By::shownText(*button).value_or("").empty() || button->currentImage() ||
        button->currentBackgroundImage())
        return false;
    const Color& shade = button->backgroundColor();
    return shade.a * button->alpha() >= 0.01;
}

std::shared_ptr<View> ScreenScope::coveredBy(const View& view) const {
    Window* w = view.windowPtr();
    const Rect shown = visibleRect(view);
    if (!w || shown.isEmpty()) return nullptr;
    auto hit = w->hitTest(shown.center());
    // There is no cover when nothing is hit, or when the hit is the view, lies inside it, or holds
    // it.
    if (!hit || hit.get() == &view || hit->isDescendantOfView(&view) || view.isDescendantOfView(hit.get()))
        return nullptr;
    // The hit must be drawn over the view, not merely hit first, and it must show something or
    // take touches of its own.
    if (!screenScopeDrawnOver(*hit, view) || isInert(*hit)) return nullptr;
    // A control laid over the whole of it in the same list (an invisible button over a picture
    // and its label) is what a finger on it means; a bar over a list is not.
    std::shared_ptr<View> list;
    for (auto a = view.superview(); a && !list; a = a->superview())
        if (std::dynamic_pointer_cast<ScrollView>(a)) list = a;
    // The nearest scroll view ancestor is the list; when there is none, any hit counts as being in
    // the same list.
    const bool sameList = !list || hit->isDescendantOfView(list.get());
    // A cover in the same list that contains the whole visible part is taken as the view's own
    // touch target, and is not reported.
    return sameList && visibleRect(*hit).contains(shown) ? nullptr : hit;
}

std::shared_ptr<View> ScreenScope::labelNaming(const View& control) {
    // Within its row, where the row has one, the row's first label on its line (a state shown
    // between them is no name); else the nearest among its siblings.
    std::shared_ptr<View> within = control.superview();
    bool inRow = false;
    for (auto up = control.superview(); up; up = up->superview())
        if (std::dynamic_pointer_cast<TableViewCell>(up)) within = up, inRow = true;
    if (!within) return nullptr;
    const Rect at = control.convertRectTo(control.bounds(), nullptr);
    std::shared_ptr<View> nearest;
    double nearestGap = 0;
    std::function<void(const std::shared_ptr<View>&)> step = [&](const std::shared_ptr<View>& v) {
        if (v->isHidden() || v->alpha() < 0.01 || v.get() == &control) return;
        if (auto label = std::dynamic_pointer_cast<Label>(v); label && !label->text().empty()) {
            const Rect r = v->convertRectTo(v->bounds(), nullptr);
            // In a row the leftmost label wins, by smallest minX. Elsewhere the label whose right
            // edge lies nearest the control's left edge wins: a label ending at x 90 before a
            // control at x 100 has a gap of 10.
            const double gap = inRow ? r.minX() : at.minX() - r.maxX();
            // A label counts only when it spans the control's vertical centre and starts left of
            // the control.
            if (r.minY() <= at.center().y && at.center().y <= r.maxY() && r.minX() < at.minX() &&
                (!nearest || gap < nearestGap)) {
                nearest = v;
                nearestGap = gap;
            }
        }
        if (dynamic_cast<const Button*>(v.get())) return;  // its title is its own
        for (const auto& child : v->subviews()) step(child);
    };
    step(within);
    return nearest;
}

std::vector<std::string> ScreenScope::shownTexts(const View& view) {
    std::vector<std::string> texts;
    std::function<void(const View&)> step = [&](const View& v) {
        if (v.isHidden() || v.alpha() < 0.01) return;
        // Texts are gathered parent before children, and hidden or transparent subtrees are
        // skipped.
        if (auto text = By::shownText(v); text && !text->empty()) texts.push_back(*text);
        if (dynamic_cast<const Button*>(&v)) return;  // its title is its text
        for (const auto& child : v.subviews()) step(*child);
    };
    step(view);
    return texts;
}

std::string ScreenScope::quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    // Quotes, backslashes, newlines and tabs are escaped before the text is wrapped, so a"b
    // becomes "a\"b"; the whole is then passed through TerminalText::printable.
    return TerminalText::printable(out + "\"");
}

std::string ScreenScope::describe(const View& view) {
    std::string d = view.className();
    // A progress overlay is named by its label text, and other views by By::shownText, with a text
    // field's placeholder added. The accessibility identifier and any non-zero tag follow.
    if (auto overlay = dynamic_cast<const ProgressOverlay*>(&view)) {
        if (overlay->labelText()) d += " " + quote(*overlay->labelText());
    } else if (auto text = By::shownText(view)) {
        d += " " + quote(*text);
        auto* field = dynamic_cast<const TextField*>(&view);
        if (field && !field->placeholder().empty()) d += " placeholder " + quote(field->placeholder());
    }
    if (!view.accessibilityIdentifier().empty()) d += " #" + view.accessibilityIdentifier();
    if (view.tag() != 0) d += " tag " + std::to_string(view.tag());
    return d;
}

}  // namespace platform
