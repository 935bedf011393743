/*
 * Drives a window as a person would and fails with a description of the screen when it cannot.
 * Nearly every action builds a fresh ScreenScope through scope(), which lays the windows out
 * first. It then finds its target with candidates and locate, or with row and popup lookups,
 * checks the target with whyNotVisible or whyNotTappable, and only then taps, types, scrolls,
 * swipes or pinches. fail always throws UiDriverError, with the action, the reason and the screen
 * text, so code after a fail call runs only when the check passed. The reading_ setting decides
 * through takes whether text differing only in white space counts as a match.
 */
#include "platform/testing/UiDriver.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/MapView.h"
#include "platform/kits/ProgressOverlay.h"
#include "platform/testing/NameMatch.h"
#include "platform/testing/ScreenText.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PinchGestureRecognizer.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace platform {

namespace {

// This caps how many views a failure message lists, so a crowded screen still gives a readable
// error.
constexpr size_t kMaxListed = 12;
// A swipe moves the finger this many points in a straight line.
constexpr double kSwipeLength = 100;

// Formats titles as [0] "OK", [1] "Cancel", or as "none" when the list is empty.
std::string listTitles(const std::vector<std::string>& titles) {
    std::string out;
    for (size_t i = 0; i < titles.size(); ++i)
        out += (i ? ", " : "") + std::string("[") + std::to_string(i) + "] " + ScreenScope::quote(titles[i]);
    return out.empty() ? "none" : out;
}

template <class Popup>
std::vector<std::string> titlesOf(const Popup& popup) {
    std::vector<std::string> titles;
    for (int i = 0; i < popup.numberOfButtons(); ++i) titles.push_back(popup.buttonTitleAtIndex(i));
    return titles;
}

// One step of a path: a name, plus an optional index that picks the n-th match below each base.
struct PathStep {
    std::string name;
    std::optional<size_t> index;
};

// Splits the path on "/". The path "list/cell[2]/button" gives the steps list, cell with index 2,
// and button. Empty parts, from leading, trailing or doubled slashes, are dropped.
std::vector<PathStep> parsePath(const std::string& path) {
    std::vector<PathStep> steps;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            PathStep step{part, std::nullopt};
            size_t open = part.rfind('[');
            // Only an all-digit bracket at the end becomes an index. The part "a[x]" stays a name,
            // brackets and all.
            if (open != std::string::npos && part.back() == ']') {
                std::string digits = part.substr(open + 1, part.size() - open - 2);
                if (!digits.empty() && std::all_of(digits.begin(), digits.end(), ::isdigit)) {
                    step.name = part.substr(0, open);
                    step.index = std::stoul(digits);
                }
            }
            steps.push_back(step);
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return steps;
}

bool matchesStep(const View& view, const PathStep& step) {
    // A step matches a view by its accessibility identifier, by its accessibility label, or by its
    // class name.
    return view.accessibilityIdentifier() == step.name || view.accessibilityLabel() == step.name ||
           view.className() == step.name;
}

// Descendants in screen order, leaving out what is hidden or transparent.
void shownDescendants(const std::shared_ptr<View>& view, std::vector<std::shared_ptr<View>>& out) {
    // Works in pre-order, parents before children. A hidden or transparent child is skipped
    // together with its whole subtree.
    for (const auto& child : view->subviews()) {
        if (child->isHidden() || child->alpha() < 0.01) continue;
        out.push_back(child);
        shownDescendants(child, out);
    }
}

// "[0, 1] \"name\" | \"detail\"" for each row on screen.
std::string listRows(const ScreenScope& scope, TableView& table) {
    std::string out;
    for (const auto& cell : table.visibleCells()) {
        auto indexPath = table.indexPathForCell(cell);
        // Cells with no index path, and cells whyNotVisible rejects, are left out. The result is "
        // none" when no row is left.
        if (!indexPath || scope.whyNotVisible(*cell)) continue;
        out += "\n  " + indexPath->description();
        auto texts = ScreenScope::shownTexts(*cell);
        for (size_t i = 0; i < texts.size(); ++i) out += (i ? " | " : " ") + ScreenScope::quote(texts[i]);
    }
    return out.empty() ? " none" : out;
}

// The tables on screen, in screen order.
std::vector<std::shared_ptr<TableView>> shownTables(const ScreenScope& scope) {
    std::vector<std::shared_ptr<TableView>> tables;
    scope.walk([&](const std::shared_ptr<View>& v) {
        // Pruning hidden subtrees also drops tables nested inside them. A table inside another
        // shown table is still found, because the walk goes on below it.
        if (v->isHidden() || v->alpha() < 0.01) return false;
        if (auto table = std::dynamic_pointer_cast<TableView>(v); table && !scope.whyNotVisible(*table))
            tables.push_back(table);
        return true;
    });
    return tables;
}

// Where some of the views show the text as given, those; else all (each reads as it, white space
// apart, when the driver reads so).
std::vector<std::shared_ptr<View>> driverAsGiven(const By& by, std::vector<std::shared_ptr<View>> views) {
    std::vector<std::shared_ptr<View>> exact;
    for (const auto& v : views)
        if (by.fit(*v) == NameMatch::Fit::Exact) exact.push_back(v);
    return exact.empty() ? views : exact;
}

}  // namespace

UiDriver::UiDriver() = default;

UiDriver::UiDriver(std::shared_ptr<Window> window) : window_(std::move(window)) {}

UiDriver::UiDriver(Reading reading) : reading_(reading) {}

bool UiDriver::takes(NameMatch::Fit fit) const {
    // An exact fit is always taken. A fit that differs only in white space is taken only when the
    // driver was built to read white space apart.
    return fit == NameMatch::Fit::Exact || (fit == NameMatch::Fit::Folded && reading_ == Reading::WhiteSpaceApart);
}

std::shared_ptr<Window> UiDriver::window() const {
    // A window given to the constructor wins. Otherwise the key window at the time of the call is
    // used, and having neither throws at once.
    auto w = window_ ? window_ : Window::keyWindow();
    if (!w) throw UiDriverError("no window to drive: none was given and none is key");
    return w;
}

ScreenScope UiDriver::scope() const {
    ScreenScope s(window());
    // The windows are laid out before any query, so frames and visible parts reflect the latest
    // changes.
    s.layout();
    return s;
}

void UiDriver::fail(const std::string& action, const std::string& reason) const {
    std::string message = action + ": " + reason + "\n--- the screen showed ---\n";
    // The window is resolved here without window(), so a missing window still yields this message
    // and not a different error. The screen is described as it stands, with no fresh layout.
    auto w = window_ ? window_ : Window::keyWindow();
    message += w ? ScreenText::describe(ScreenScope(w)) : "no window\n";
    throw UiDriverError(message);
}

// Collects the views By names in one of three ways: through an outlet, through a path, or through
// a fit of shown text. The results are deduplicated, filtered by By's class, and sorted in walk
// order.
std::vector<std::shared_ptr<View>> UiDriver::candidates(const ScreenScope& scope, const By& by) const {
    std::vector<std::shared_ptr<View>> order;
    scope.walk([&](const std::shared_ptr<View>& v) {
        order.push_back(v);
        return true;
    });

    std::vector<std::shared_ptr<View>> found;
    auto add = [&](const std::shared_ptr<View>& v) {
        if (v && by.matchesClass(*v) && std::find(found.begin(), found.end(), v) == found.end())
            found.push_back(v);
    };

    // An outlet can be written "Owner.name", split at the last dot. The name is looked up on every
    // controller reachable from the root and on every LayoutOwner view in the windows. With an
    // owner given, only objects of that class name are asked.
    if (by.kind() == By::Kind::Outlet) {
        std::string owner, name = by.value();
        if (auto dot = name.rfind('.'); dot != std::string::npos) {
            owner = name.substr(0, dot);
            name = name.substr(dot + 1);
        }
        std::vector<const LayoutOwner*> owners;
        for (const auto& c : scope.allControllers()) owners.push_back(c.get());
        for (const auto& v : order)
            if (auto* o = dynamic_cast<const LayoutOwner*>(v.get())) owners.push_back(o);
        for (const auto* o : owners) {
            if (!owner.empty() && o->className() != owner) continue;
            auto object = LayoutResource::outletObject(*o, name);
            // Only an outlet that holds a view is taken; an outlet that holds anything else is
            // ignored.
            if (auto* v = std::get_if<std::shared_ptr<View>>(&object)) add(*v);
        }
    } else if (by.kind() == By::Kind::Path) {
        std::vector<std::shared_ptr<View>> current;
        // Each step replaces the current set with the matches among the shown descendants of every
        // base. With no steps, the windows themselves are the result.
        for (const auto& w : scope.windows()) current.push_back(w);
        for (const auto& step : parsePath(by.value())) {
            std::vector<std::shared_ptr<View>> next;
            for (const auto& base : current) {
                std::vector<std::shared_ptr<View>> below, matching;
                shownDescendants(base, below);
                for (const auto& v : below)
                    if (matchesStep(*v, step)) matching.push_back(v);
                // The index picks among the matches below each base separately, so cell[0] yields
                // the first cell under every current base. An index past the end drops that base.
                if (step.index) {
                    if (*step.index < matching.size())
                        matching = {matching[*step.index]};
                    else
                        matching.clear();
                }
                for (const auto& v : matching)
                    if (std::find(next.begin(), next.end(), v) == next.end()) next.push_back(v);
            }
            current = std::move(next);
        }
        for (const auto& v : current) add(v);
    } else {
        // The default path: each walked view whose fit the driver takes.
        for (const auto& v : order)
            if (takes(by.fit(*v))) add(v);
    }

    // Screen order; what is in no window of the screen comes last.
    std::map<const View*, size_t> rank;
    // Views that were never walked, such as an outlet outside every window, rank past the end. The
    // stable sort keeps their relative order.
    for (size_t i = 0; i < order.size(); ++i) rank[order[i].get()] = i;
    std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
        auto ra = rank.count(a.get()) ? rank[a.get()] : order.size();
        auto rb = rank.count(b.get()) ? rank[b.get()] : order.size();
        return ra < rb;
    });
    return found;
}

// Unlike locate, this never fails. It returns the matches that show, after the exact-fit
// preference, or only the chosen index, or nothing when the index is out of range.
std::vector<std::shared_ptr<View>> UiDriver::findAll(const By& by) const {
    auto s = scope();
    std::vector<std::shared_ptr<View>> shown;
    for (const auto& v : candidates(s, by))
        if (!s.whyNotVisible(*v, by.includesOffScreen())) shown.push_back(v);
    shown = driverAsGiven(by, std::move(shown));
    if (by.index()) {
        if (*by.index() >= shown.size()) return {};
        return {shown[*by.index()]};
    }
    return shown;
}

std::shared_ptr<View> UiDriver::find(const By& by) const {
    return locate(scope(), by, "find " + by.description());
}

// Resolves By to exactly one shown view, or fails. The failure explains matches that do not show,
// listing at most kMaxListed of them, or lists the ambiguous matches so the caller can pick one
// with at().
std::shared_ptr<View> UiDriver::locate(const ScreenScope& s, const By& by, const std::string& action) const {
    auto all = candidates(s, by);
    std::vector<std::shared_ptr<View>> shown;
    std::string unseen;
    size_t listed = 0;
    for (const auto& v : all) {
        // includesOffScreen lets a view that is merely scrolled out of sight, or beneath the top
        // screen, still count as shown.
        if (auto why = s.whyNotVisible(*v, by.includesOffScreen())) {
            if (listed++ < kMaxListed) unseen += "\n  " + ScreenScope::describe(*v) + ": " + *why;
        } else {
            shown.push_back(v);
        }
    }
    shown = driverAsGiven(by, std::move(shown));
    if (by.index()) {
        if (*by.index() < shown.size()) return shown[*by.index()];
        // For example, an index of 5 with 2 views shown fails with "2 view(s) on screen match".
        fail(action, std::to_string(shown.size()) + " view(s) on screen match" +
                         (unseen.empty() ? "" : "; others that match do not show:" + unseen));
    }
    if (shown.size() == 1) return shown.front();
    if (shown.empty()) {
        // Nothing matching at all and something matching only out of sight give different reasons.
        if (unseen.empty()) fail(action, "nothing matches");
        fail(action, "nothing on screen matches; what matches does not show:" + unseen);
    }
    std::string list;
    for (size_t i = 0; i < shown.size() && i < kMaxListed; ++i)
        list += "\n  [" + std::to_string(i) + "] " + ScreenScope::describe(*shown[i]);
    // Several matches without an index always fail, and the message lists them as [0], [1] and so
    // on.
    fail(action, std::to_string(shown.size()) + " views match; say which with at():" + list);
}

std::shared_ptr<ViewController> UiDriver::topScreen() const {
    auto screen = scope().topScreen();
    if (!screen) fail("top screen", "the window has no root screen");
    return screen;
}

void UiDriver::tapChecked(const ScreenScope& s, const std::shared_ptr<View>& view,
                          const std::string& action) {
    Point point;
    // whyNotTappable fills in the point in window coordinates, and the tap goes to that window at
    // that point.
    if (auto why = s.whyNotTappable(*view, &point)) fail(action, *why);
    view->window()->tap(point);
}

void UiDriver::tap(const By& by) {
    auto s = scope();
    std::string action = "tap " + by.description();
    tapChecked(s, locate(s, by, action), action);
}

void UiDriver::tap(const std::shared_ptr<View>& view) {
    if (!view) fail("tap", "no view given");
    tapChecked(scope(), view, "tap " + ScreenScope::describe(*view));
}

std::shared_ptr<View> UiDriver::startEditing(const ScreenScope& s, const By& by, const std::string& action) {
    return startEditing(s, locate(s, by, action), action);
}

std::shared_ptr<View> UiDriver::startEditing(const ScreenScope& s, const std::shared_ptr<View>& view,
                                             const std::string& action) {
    // Anything other than a TextField or TextView fails before any tap.
    if (!std::dynamic_pointer_cast<TextField>(view) && !std::dynamic_pointer_cast<TextView>(view))
        fail(action, "it is " + ScreenScope::describe(*view) + ", not a text input");
    tapChecked(s, view, action);
    // Tapping alone does not prove editing started, so first-responder status is checked after the
    // tap.
    if (!view->isFirstResponder())
        fail(action, "it did not start editing (its delegate refused, or it is read-only)");
    return view;
}

bool UiDriver::typeInto(const std::shared_ptr<View>& view, const std::string& text) {
    // The view is known to be a field or text view, because startEditing checked it. The bool
    // comes from the view's typeText.
    if (auto field = std::dynamic_pointer_cast<TextField>(view)) return field->typeText(text);
    return std::static_pointer_cast<TextView>(view)->typeText(text);
}

bool UiDriver::type(const By& by, const std::string& text) {
    return typeInto(startEditing(scope(), by, "type into " + by.description()), text);
}

bool UiDriver::type(const std::shared_ptr<View>& field, const std::string& text) {
    if (!field) fail("type", "no field given");
    return typeInto(startEditing(scope(), field, "type into " + ScreenScope::describe(*field)), text);
}

bool UiDriver::typeOver(const std::shared_ptr<View>& view, const std::string& text) {
    if (!view) fail("type", "no field given");
    auto editing = startEditing(scope(), view, "type into " + ScreenScope::describe(*view));
    if (auto field = std::dynamic_pointer_cast<TextField>(editing)) {
        // Selecting the whole text, measured in UTF-16 units, makes the typed text replace it. For
        // "abc", the range is {0, 3}.
        field->setSelectedRange({0, Utf16::length(field->text())});
    } else {
        auto textView = std::static_pointer_cast<TextView>(editing);
        textView->setSelectedRange({0, Utf16::length(textView->text())});
    }
    return typeInto(editing, text);
}

void UiDriver::clear(const By& by) {
    std::string action = "clear " + by.description();
    clearEditing(startEditing(scope(), by, action), action);
}

void UiDriver::clear(const std::shared_ptr<View>& field) {
    if (!field) fail("clear", "no field given");
    std::string action = "clear " + ScreenScope::describe(*field);
    clearEditing(startEditing(scope(), field, action), action);
}

void UiDriver::clearEditing(const std::shared_ptr<View>& view, const std::string& action) {
    if (auto field = std::dynamic_pointer_cast<TextField>(view)) {
        // A field clears in one step, and its result says whether the delegate allowed it.
        if (!field->clear()) fail(action, "its delegate refused to clear it");
        return;
    }
    auto textView = std::static_pointer_cast<TextView>(view);
    // An empty text view is left alone, and no delete is sent.
    if (textView->text().empty()) return;
    // Clears a text view by selecting everything and sending a single backward delete.
    textView->setSelectedRange({0, Utf16::length(textView->text())});
    if (!textView->deleteBackward()) fail(action, "its delegate refused to delete the text");
}

// Taps more leniently than tap. When the strict check fails, the view still has to be visible and,
// if it is a control, enabled. It must also lie in the frontmost window, with no progress overlay
// over the point. It then taps the middle of its visible part, even when another view in front
// would take the touch. Returns what the window's tap returns.
std::shared_ptr<View> UiDriver::touch(const std::shared_ptr<View>& view) {
    if (!view) fail("touch", "no view given");
    auto s = scope();
    const std::string action = "tap " + ScreenScope::describe(*view);
    Point point;
    const auto strict = s.whyNotTappable(*view, &point);
    // When the strict check passes, the tap goes to the point that check chose.
    if (!strict) return view->window()->tap(point);
    if (auto why = s.whyNotVisible(*view)) fail(action, *why);
    if (auto* control = dynamic_cast<const Control*>(view.get()); control && !control->isEnabled())
        fail(action, "it is disabled");
    // Alerts, sheets and the progress overlay take the touch whatever lies under them: say so.
    auto shownWindows = s.windows();
    // A view under an alert or sheet window fails with the strict reason, because that window
    // takes every touch.
    if (view->windowPtr() != shownWindows.back().get()) fail(action, *strict);
    point = s.visibleRect(*view).center();
    auto hit = view->window()->hitTest(point);
    if (!hit) fail(action, "a touch there reaches nothing");
    // A hit anywhere inside a progress overlay counts as blocked, and the strict reason is
    // reported.
    for (auto a = hit; a; a = a->superview())
        if (std::dynamic_pointer_cast<ProgressOverlay>(a)) fail(action, *strict);
    return view->window()->tap(point);
}

namespace {

// The scroll views holding the view, innermost first.
std::vector<std::shared_ptr<ScrollView>> driverScrollersOf(const View& view) {
    // Only ancestors are collected, so a scroll view is never counted among its own scrollers.
    std::vector<std::shared_ptr<ScrollView>> out;
    for (auto a = view.superview(); a; a = a->superview())
        if (auto scroller = std::dynamic_pointer_cast<ScrollView>(a)) out.push_back(scroller);
    return out;
}

// The offset that shows the rect (in the scroller's content coordinates) within the part of the
// scroller on screen, moving the least; clamped to the content.
Point driverOffsetShowing(const ScrollView& scroller, const Rect& rect, const Rect& shownPart) {
    Point offset = scroller.contentOffset();
    // fit moves the offset by the least amount along one axis. With a shown part of 0–500, a rect
    // at 600–644 moves it by +144, and a rect at −50–−6 moves it by −50. A rect taller than the
    // shown part is aligned at its top.
    auto fit = [](double lo, double hi, double start, double end, double current) {
        if (hi - lo >= end - start || lo < start) return current - (start - lo);
        if (hi > end) return current + (hi - end);
        return current;
    };
    offset.x = fit(rect.minX(), rect.maxX(), shownPart.minX(), shownPart.maxX(), offset.x);
    offset.y = fit(rect.minY(), rect.maxY(), shownPart.minY(), shownPart.maxY(), offset.y);
    Point min = scroller.minimumContentOffset(), max = scroller.maximumContentOffset();
    // After clamping, a rect near the content's end may stay partly hidden, since the offset
    // cannot pass the maximum.
    return {std::clamp(offset.x, min.x, max.x), std::clamp(offset.y, min.y, max.y)};
}

// The part of the scroller a user sees, in its own (content) coordinates.
Rect driverShownPartOf(const ScreenScope& s, const ScrollView& scroller) {
    // visibleRect is in window coordinates. Converting it into the scroller's own bounds gives
    // content coordinates, which match those of the rect passed to driverOffsetShowing.
    return scroller.convertRectFrom(s.visibleRect(scroller), nullptr);
}

}  // namespace

// Tells which way a person would scroll to bring the view into sight: down, up, right or left,
// with vertical directions checked first and a 0.5-point tolerance. It gives none when the view
// cannot show at all, sits beneath the top screen, has no scroller, or is already in place.
std::optional<std::string> UiDriver::scrollWayTo(const View& view) const {
    auto s = scope();
    if (s.whyNotVisible(view, true) || s.beneathTopScreen(view)) return std::nullopt;
    auto scrollers = driverScrollersOf(view);
    if (scrollers.empty()) return std::nullopt;
    // The outermost scroller that shows decides the way; the view must lie within its content.
    for (const auto& scroller : scrollers)
        if (s.whyNotVisible(*scroller) || !scroller->isScrollEnabled()) return std::nullopt;
    // The direction comes from the innermost scroller's offset alone.
    const auto& inner = scrollers.front();
    const Rect shown = driverShownPartOf(s, *inner);
    const Rect r = view.convertRectTo(view.bounds(), inner.get());
    const Point to = driverOffsetShowing(*inner, r, shown);
    const Point from = inner->contentOffset();
    if (to.y > from.y + 0.5) return std::string("down");
    if (to.y < from.y - 0.5) return std::string("up");
    if (to.x > from.x + 0.5) return std::string("right");
    if (to.x < from.x - 0.5) return std::string("left");
    return std::nullopt;
}

void UiDriver::scrollIntoView(const std::shared_ptr<View>& view) {
    const std::string action = "scroll to " + ScreenScope::describe(*view);
    // Works innermost first. Each scroller gets a fresh scope, so its shown part reflects the
    // drags already made by scrollers inside it. A scroller already within half a point of its
    // target is not dragged.
    for (const auto& scroller : driverScrollersOf(*view)) {
        auto s = scope();
        const Point to = driverOffsetShowing(*scroller, view->convertRectTo(view->bounds(), scroller.get()),
                                       driverShownPartOf(s, *scroller));
        const Point from = scroller->contentOffset();
        if (std::abs(to.x - from.x) < 0.5 && std::abs(to.y - from.y) < 0.5) continue;
        if (!scroller->dragTo(to)) fail(action, "it does not scroll (scrolling is off, or a finger is on it)");
    }
    // The scrolling counts only when the view then actually shows.
    if (auto why = scope().whyNotVisible(*view)) fail(action, "after scrolling, " + *why);
}

bool UiDriver::scrollRowIntoView(IndexPath indexPath) {
    auto tables = shownTables(scope());
    // An index path without a table is ambiguous unless exactly one table is on screen.
    if (tables.size() != 1)
        fail("scroll to row " + indexPath.description(),
             std::to_string(tables.size()) + " tables are on screen");
    return scrollRowIntoView(tables.front(), indexPath);
}

std::vector<std::shared_ptr<TableView>> UiDriver::tables() const {
    return shownTables(scope());
}

bool UiDriver::scrollRowIntoView(const std::shared_ptr<TableView>& table, IndexPath indexPath) {
    auto s = scope();
    const std::string action = "scroll to row " + indexPath.description();
    // An index path outside the table's sections or rows returns false without scrolling.
    if (indexPath.section < 0 || indexPath.section >= table->numberOfSections() || indexPath.row < 0 ||
        indexPath.row >= table->numberOfRowsInSection(indexPath.section))
        return false;
    // rectForRowAtIndexPath gives the row's place even when no cell shows it yet, so rows far down
    // the list can be reached.
    const Point to = driverOffsetShowing(*table, table->rectForRowAtIndexPath(indexPath), driverShownPartOf(s, *table));
    const Point from = table->contentOffset();
    // Returns false when the row is already in place, and true when a drag was made.
    if (std::abs(to.x - from.x) < 0.5 && std::abs(to.y - from.y) < 0.5) return false;
    dragScroller(s, table, to, action);
    return true;
}

// Pages down each shown table that scrolls and can be touched, until a visible row shows the text.
// A table where the text is not found is dragged back to where it started. Rows already on screen
// before any paging are not checked.
bool UiDriver::scrollToRowShowing(const std::string& text) {
    auto s = scope();
    const std::string action = "scroll to the row showing " + ScreenScope::quote(text);
    auto showsIt = [&](TableView& table) {
        // Laying out again after each drag updates which cells are visible and where they sit.
        s.layout();
        for (const auto& cell : table.visibleCells()) {
            if (s.whyNotVisible(*cell)) continue;
            for (const auto& shown : ScreenScope::shownTexts(*cell))
                if (takes(NameMatch::fit(text, shown))) return true;
        }
        return false;
    };
    for (const auto& table : shownTables(s)) {
        if (!table->isScrollEnabled() || s.whyNotTappable(*table)) continue;
        const Point start = table->contentOffset();
        // A page at a time, as a person looks down a list, a row's height kept in sight.
        constexpr double kKeptInSight = 44;
        // The page is the shown height minus 44 points, but never less than 44. With 600 points
        // shown and a maximum offset of 1500, starting from 0 the drags go to 556, 1112 and 1500.
        const double page = std::max(kKeptInSight, driverShownPartOf(s, *table).size.height - kKeptInSight);
        for (Point at = start; at.y < table->maximumContentOffset().y - 0.5;) {
            at.y = std::min(at.y + page, table->maximumContentOffset().y);
            dragScroller(s, table, at, action);
            if (showsIt(*table)) return true;
        }
        if (std::abs(table->contentOffset().y - start.y) >= 0.5) dragScroller(s, table, start, action);
    }
    return false;
}

// Finds the text input a label names. First it looks for an input under the label's visible
// center, or one holding the view hit there. Then it tries the nearest input to its right on the
// same line. Last comes the nearest input starting within 30 points below the label and
// overlapping it horizontally. The beside candidate wins over the below candidate. Returns nullptr
// when the label does not show or no input fits.
std::shared_ptr<View> UiDriver::fieldNamedBy(const View& label) const {
    auto s = scope();
    auto isInput = [](const std::shared_ptr<View>& v) {
        return std::dynamic_pointer_cast<TextField>(v) || std::dynamic_pointer_cast<TextView>(v);
    };
    const Rect at = s.visibleRect(label);
    if (at.isEmpty()) return nullptr;
    if (auto w = label.windowPtr()) {
        for (auto hit = w->hitTest(at.center()); hit; hit = hit->superview())
            if (isInput(hit)) return hit;
    }
    std::shared_ptr<View> beside, below;
    double besideGap = 0, belowGap = 0;
    constexpr double kNearBelow = 30;
    s.walk([&](const std::shared_ptr<View>& v) {
        if (v->isHidden() || v->alpha() < 0.01) return false;
        if (!isInput(v) || s.whyNotVisible(*v)) return true;
        const Rect r = s.visibleRect(*v);
        const double centerY = at.center().y;
        // An input counts as beside when its vertical span holds the label's center line and it
        // reaches past the label's right edge. The gap is zero when the two overlap.
        if (r.minY() <= centerY && centerY <= r.maxY() && r.maxX() > at.maxX()) {
            const double gap = std::max(0.0, r.minX() - at.maxX());
            if (!beside || gap < besideGap) beside = v, besideGap = gap;
        } else if (r.minY() >= at.center().y && r.minY() - at.maxY() <= kNearBelow && r.maxX() > at.minX() &&
                   r.minX() < at.maxX()) {
            const double gap = r.minY() - at.maxY();
            if (!below || gap < belowGap) below = v, belowGap = gap;
        }
        return true;
    });
    return beside ? beside : below;
}

std::shared_ptr<View> UiDriver::editingField() const {
    std::shared_ptr<View> editing;
    // Walks in screen order and stops descending once an editing input is found. Hidden subtrees
    // are not pruned here.
    scope().walk([&](const std::shared_ptr<View>& v) {
        if ((std::dynamic_pointer_cast<TextField>(v) || std::dynamic_pointer_cast<TextView>(v)) &&
            v->isFirstResponder())
            editing = v;
        return !editing;
    });
    return editing;
}

void UiDriver::pressReturn() {
    auto view = editingField();
    if (!view) fail("press return", "no field is being edited (the keyboard is down)");
    // A text field's return is always sent. A text view reports whether it took the new line.
    if (auto field = std::dynamic_pointer_cast<TextField>(view)) return field->pressReturn();
    if (!std::static_pointer_cast<TextView>(view)->pressReturn())
        fail("press return", "the text view did not take the new line");
}

void UiDriver::swipe(const By& by, SwipeDirection direction) {
    auto s = scope();
    std::string action = "swipe " + by.description();
    stroke(s, locate(s, by, action), direction, action);
}

// Swipes on the top screen's view, and fails when that controller has no loaded view.
void UiDriver::swipe(SwipeDirection direction) {
    auto screen = topScreen();
    auto s = scope();
    std::string action = "swipe on " + screen->className();
    auto view = screen->viewIfLoaded();
    if (!view) fail(action, "it has no view");
    stroke(s, view, direction, action);
}

void UiDriver::stroke(const ScreenScope& s, const std::shared_ptr<View>& view, SwipeDirection direction,
                      const std::string& action) {
    Point from;
    // The swipe starts where a tap would land, so a view that cannot be tapped cannot be swiped
    // either.
    if (auto why = s.whyNotTappable(*view, &from)) fail(action, *why);
    Point to = from;
    switch (direction) {
        case SwipeDirectionRight:
            // For example, a left swipe from (200, 300) ends at (100, 300). Both points are in
            // window coordinates.
            to.x += kSwipeLength;
            break;
        case SwipeDirectionLeft:
            to.x -= kSwipeLength;
            break;
        case SwipeDirectionUp:
            to.y -= kSwipeLength;
            break;
        case SwipeDirectionDown:
            to.y += kSwipeLength;
            break;
    }
    view->window()->swipe(from, to);
}

void UiDriver::pinch(const By& by, double scale) {
    auto s = scope();
    std::string action = "pinch " + by.description();
    // The test !(scale > 0) also rejects NaN.
    if (!(scale > 0)) fail(action, "the scale must be above 0");
    pinchAt(s, locate(s, by, action), scale, action);
}

void UiDriver::pinch(const std::shared_ptr<View>& view, double scale) {
    if (!view) fail("pinch", "no view given");
    std::string action = "pinch " + ScreenScope::describe(*view);
    if (!(scale > 0)) fail(action, "the scale must be above 0");
    pinchAt(scope(), view, scale, action);
}

void UiDriver::pinchAt(const ScreenScope& s, const std::shared_ptr<View>& view, double scale,
                       const std::string& action) {
    Point at;
    if (auto why = s.whyNotTappable(*view, &at)) fail(action, *why);
    // The fingers come down around that point: the deepest view there is where the pinch starts.
    auto touched = view->window() ? view->window()->hitTest(at) : nullptr;
    // Climbs from the deepest view upward. The first of these wins: an enabled pinch recognizer,
    // then a map view, then a scroll view whose zoom range is more than one value. For example, a
    // zoom of 1.5 pinched by 2 is asked for 3.
    for (auto v = touched ? touched : view; v; v = v->superview()) {
        for (const auto& recognizer : v->gestureRecognizers()) {
            auto pinch = std::dynamic_pointer_cast<PinchGestureRecognizer>(recognizer);
            if (pinch && pinch->isEnabled()) return pinch->pinch(at, scale);
        }
        if (auto map = std::dynamic_pointer_cast<MapView>(v)) return map->pinchTo(scale);
        auto zooming = std::dynamic_pointer_cast<ScrollView>(v);
        if (zooming && zooming->maximumZoomScale() > zooming->minimumZoomScale())
            return zooming->setZoomScale(zooming->zoomScale() * scale);
    }
    fail(action, "nothing there takes a pinch");
}

void UiDriver::scroll(const By& by, Point offset) {
    auto s = scope();
    dragScroller(s, locate(s, by, "scroll " + by.description()), offset, "scroll " + by.description());
}

void UiDriver::scroll(const std::shared_ptr<View>& view, Point offset) {
    if (!view) fail("scroll", "no view given");
    dragScroller(scope(), view, offset, "scroll " + ScreenScope::describe(*view));
}

void UiDriver::dragScroller(const ScreenScope& s, const std::shared_ptr<View>& view, Point offset,
                            const std::string& action) {
    // Accepts only a scroll view that can be touched, and fails when dragTo refuses the offset.
    // The offset is passed to dragTo as given.
    auto scrollView = std::dynamic_pointer_cast<ScrollView>(view);
    if (!scrollView) fail(action, "it is " + ScreenScope::describe(*view) + ", not a scroll view");
    if (auto why = s.whyNotTappable(*scrollView)) fail(action, *why);
    if (!scrollView->dragTo(offset))
        fail(action, "it does not scroll (scrolling is off, or a finger is on it)");
}

std::shared_ptr<TableViewCell> UiDriver::shownCell(const ScreenScope& s, const std::shared_ptr<TableView>& table,
                                                   IndexPath indexPath, const std::string& action) const {
    // When there is no cell, or the cell does not show, the failure lists the rows that are on
    // screen, so the caller can pick a valid index path.
    auto cell = table->cellForRowAtIndexPath(indexPath);
    if (!cell || s.whyNotVisible(*cell))
        fail(action, "row " + indexPath.description() + " is not on screen; the rows on screen are" +
                         listRows(s, *table));
    return cell;
}

void UiDriver::tapRow(const ScreenScope& s, const std::shared_ptr<TableView>& table, IndexPath indexPath,
                      const std::string& action) {
    auto cell = shownCell(s, table, indexPath, action);
    if (auto why = s.whyNotTappable(*cell)) fail(action, "row " + indexPath.description() + ": " + *why);
    // The cell is checked for touch first. The selection itself goes through the table, which may
    // still refuse it.
    if (!table->tapRowAtIndexPath(indexPath))
        fail(action, "the table does not let row " + indexPath.description() + " be selected");
}

// Accepts an index path on its own only when exactly one table is on screen.
void UiDriver::chooseRow(IndexPath indexPath) {
    auto s = scope();
    std::string action = "choose row " + indexPath.description();
    auto tables = shownTables(s);
    if (tables.size() != 1)
        fail(action, std::to_string(tables.size()) + " tables are on screen; say which with a By");
    tapRow(s, tables.front(), indexPath, action);
}

void UiDriver::chooseRow(const std::shared_ptr<TableView>& table, IndexPath indexPath) {
    if (!table) fail("choose row " + indexPath.description(), "no table given");
    tapRow(scope(), table, indexPath, "choose row " + indexPath.description());
}

void UiDriver::chooseRow(const By& by, IndexPath indexPath) {
    auto s = scope();
    std::string action = "choose row " + indexPath.description() + " of " + by.description();
    auto view = locate(s, by, action);
    auto table = std::dynamic_pointer_cast<TableView>(view);
    if (!table) fail(action, "it is " + ScreenScope::describe(*view) + ", not a table");
    tapRow(s, table, indexPath, action);
}

std::pair<std::shared_ptr<TableView>, IndexPath> UiDriver::rowShowing(const ScreenScope& s, const std::string& text,
                                                                       const std::string& action) const {
    // Finds the single shown row that shows the text. Several texts can be joined with " | ", as
    // in "Tea | 3.50", and then each part must appear somewhere in the row.
    std::vector<std::pair<std::shared_ptr<TableView>, IndexPath>> matches;
    // "A | B" names a row by several of its texts, as its line prints them.
    std::vector<std::string> wanted;
    for (size_t from = 0;;) {
        const size_t bar = text.find(" | ", from);
        wanted.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 3;
    }
    // A row showing the text as given comes before one that shows it with other white space (when
    // the driver reads white space apart).
    std::vector<std::pair<std::shared_ptr<TableView>, IndexPath>> folded;
    std::string rows;
    for (const auto& table : shownTables(s)) {
        rows += listRows(s, *table);
        for (const auto& cell : table->visibleCells()) {
            auto indexPath = table->indexPathForCell(cell);
            if (!indexPath || s.whyNotVisible(*cell)) continue;
            auto texts = ScreenScope::shownTexts(*cell);
            auto shows = [&](const std::string& t) {
                NameMatch::Fit best = NameMatch::Fit::None;
                // A row's fit for a text is the best fit among all its shown texts. Fit values are
                // compared with max and min, so a higher Fit counts as a closer match here.
                for (const auto& shown : texts) best = std::max(best, NameMatch::fit(t, shown));
                return best;
            };
            NameMatch::Fit fit = shows(text);
            if (wanted.size() > 1) {
                NameMatch::Fit each = NameMatch::Fit::Exact;
                // With several parts, the weakest part decides, and the result still counts when
                // the whole text matches a single shown text better.
                for (const auto& part : wanted) each = std::min(each, shows(part));
                fit = std::max(fit, each);
            }
            if (fit == NameMatch::Fit::Exact) matches.emplace_back(table, *indexPath);
            else if (takes(fit)) folded.emplace_back(table, *indexPath);
        }
    }
    // Folded matches are used only when no row fits exactly.
    if (matches.empty()) matches = std::move(folded);
    if (matches.empty())
        fail(action, "no row on screen shows it; the rows on screen are" + (rows.empty() ? " none" : rows));
    if (matches.size() > 1) {
        std::string list;
        for (const auto& [table, indexPath] : matches) list += " " + indexPath.description();
        // Two or more matching rows always fail, and the message lists their index paths.
        fail(action, std::to_string(matches.size()) + " rows show it:" + list + "; add another text of the row (A | B) or choose by index path");
    }
    return matches.front();
}

void UiDriver::chooseRow(const std::string& text) {
    auto s = scope();
    std::string action = "choose row " + ScreenScope::quote(text);
    auto [table, indexPath] = rowShowing(s, text, action);
    tapRow(s, table, indexPath, action);
}

void UiDriver::deleteRow(const std::string& text) {
    auto s = scope();
    std::string action = "delete row " + ScreenScope::quote(text);
    auto [table, indexPath] = rowShowing(s, text, action);
    swipeAndDelete(s, table, indexPath, action);
}

void UiDriver::deleteRow(IndexPath indexPath) {
    auto s = scope();
    std::string action = "delete row " + indexPath.description();
    auto tables = shownTables(s);
    if (tables.size() != 1) fail(action, std::to_string(tables.size()) + " tables are on screen");
    swipeAndDelete(s, tables.front(), indexPath, action);
}

void UiDriver::deleteRow(const std::shared_ptr<TableView>& table, IndexPath indexPath) {
    if (!table) fail("delete row " + indexPath.description(), "no table given");
    swipeAndDelete(scope(), table, indexPath, "delete row " + indexPath.description());
}

void UiDriver::swipeAndDelete(const ScreenScope& s, const std::shared_ptr<TableView>& table, IndexPath indexPath,
                              const std::string& action) {
    // The cell must show before the swipe, even though the touch check that follows is made on the
    // table.
    shownCell(s, table, indexPath, action);
    if (auto why = s.whyNotTappable(*table)) fail(action, *why);
    if (!table->swipeToDeleteRowAtIndexPath(indexPath)) fail(action, "the row offers no delete when swiped");
    // Lays out again after the swipe, so the delete confirmation button has a frame before its tap
    // is checked.
    s.layout();
    auto button = table->deleteConfirmationButton();
    if (!button) fail(action, "the swipe showed no delete button");
    tapChecked(s, button, action);
}

void UiDriver::tapAlertButton(const std::string& title) {
    std::string action = "tap alert button " + ScreenScope::quote(title);
    // Called only for its layout and its window check. The popup is then taken from PopupRegistry,
    // not from the scope.
    scope();
    auto top = PopupRegistry::top();
    // The button titled so, else (read white space apart) the one that reads so.
    auto titled = [&](const auto& popup) {
        const auto titles = titlesOf(popup);
        auto it = std::find(titles.begin(), titles.end(), title);
        if (it == titles.end())
            it = std::find_if(titles.begin(), titles.end(),
                              [&](const auto& t) { return takes(NameMatch::fit(title, t)); });
        // Returns -1 when no title matches. An exact title is preferred over one that matches only
        // with other white space.
        return it == titles.end() ? -1 : static_cast<int>(it - titles.begin());
    };
    if (auto alert = std::dynamic_pointer_cast<AlertView>(top)) {
        const int index = titled(*alert);
        if (index < 0) fail(action, "the alert's buttons are " + listTitles(titlesOf(*alert)));
        alert->tapButtonAtIndex(index);
    } else if (auto sheet = std::dynamic_pointer_cast<ActionSheet>(top)) {
        const int index = titled(*sheet);
        if (index < 0) fail(action, "the action sheet's buttons are " + listTitles(titlesOf(*sheet)));
        sheet->tapButtonAtIndex(index);
    } else {
        fail(action, "no alert or action sheet is shown");
    }
}

void UiDriver::tapAlertButton(int index) {
    std::string action = "tap alert button " + std::to_string(index);
    scope();
    auto top = PopupRegistry::top();
    auto check = [&](const auto& popup, const char* kind) {
        // A negative index or one past the last button fails, and the message lists the popup's
        // buttons.
        if (index < 0 || index >= popup.numberOfButtons())
            fail(action, std::string("the ") + kind + "'s buttons are " + listTitles(titlesOf(popup)));
    };
    if (auto alert = std::dynamic_pointer_cast<AlertView>(top)) {
        check(*alert, "alert");
        alert->tapButtonAtIndex(index);
    } else if (auto sheet = std::dynamic_pointer_cast<ActionSheet>(top)) {
        check(*sheet, "action sheet");
        sheet->tapButtonAtIndex(index);
    } else {
        fail(action, "no alert or action sheet is shown");
    }
}

void UiDriver::tapNavigationButton(NavigationButton which) {
    // The table is indexed by the enum's value, so it must stay in the order back, left, right.
    static const char* const names[] = {"back", "left", "right"};
    std::string role = names[static_cast<int>(which)];
    std::string action = "tap the " + role + " button of the navigation bar";
    auto s = scope();
    auto nav = s.topNavigationController();
    if (!nav) fail(action, "no navigation container is on screen");
    const auto& bar = nav->navigationBar();
    auto button = which == NavigationButton::Back   ? bar->backButton()
                  : which == NavigationButton::Left ? bar->leftButton()
                                                    : bar->rightButton();
    if (!button) fail(action, "the bar has no " + role + " button");
    tapChecked(s, button, action);
}

void UiDriver::tapNavigationButton(const std::string& title) {
    std::string action = "tap the navigation bar button " + ScreenScope::quote(title);
    auto s = scope();
    auto nav = s.topNavigationController();
    if (!nav) fail(action, "no navigation container is on screen");
    const auto& bar = nav->navigationBar();
    std::vector<std::string> titles;
    for (const auto& button : {bar->backButton(), bar->leftButton(), bar->rightButton()}) {
        if (!button) continue;
        // Only an exact current title matches. Buttons are tried in the order back, left, right,
        // and the first match is tapped.
        if (button->currentTitle() == title) return tapChecked(s, button, action);
        titles.push_back(button->currentTitle());
    }
    fail(action, "the bar's buttons are " + listTitles(titles));
}

bool UiDriver::swipeBack() {
    auto s = scope();
    auto nav = s.topNavigationController();
    if (!nav) fail("swipe back", "no navigation container is on screen");
    // Any window beyond the main one is an alert or sheet over the screen, so no swipe is tried.
    if (s.windows().size() > 1) fail("swipe back", "the screen is covered by an alert or action sheet");
    return nav->swipeBack();
}

void UiDriver::chooseTab(int index) {
    std::string action = "choose tab " + std::to_string(index);
    auto s = scope();
    auto tabs = s.topTabBarController();
    if (!tabs) fail(action, "no tab bar controller is on screen");
    // A negative index takes the failure path without asking the bar for a button.
    auto button = index < 0 ? nullptr : tabs->tabBar()->buttonAtIndex(static_cast<size_t>(index));
    if (!button) fail(action, "there are " + std::to_string(tabs->tabBar()->items().size()) + " tabs");
    tapChecked(s, button, action);
}

void UiDriver::chooseTab(const std::string& title) {
    std::string action = "choose tab " + ScreenScope::quote(title);
    auto s = scope();
    auto tabs = s.topTabBarController();
    if (!tabs) fail(action, "no tab bar controller is on screen");
    // A tab without a title goes by its accessibility label, as the screen text prints it, or
    // by its picture's name.
    std::vector<std::string> titles;
    // Each tab is named by its title, else by its accessibility label, else by its picture's name,
    // matching the names the screen text prints.
    for (const auto& item : tabs->tabBar()->items())
        titles.push_back(!item->title().empty()                ? item->title()
                         : !item->accessibilityLabel().empty() ? item->accessibilityLabel()
                                                               : item->imageName());
    auto it = std::find(titles.begin(), titles.end(), title);
    // Read as a person reads the tabs, "我的" is the tab "我 的".
    if (it == titles.end())
        it = std::find_if(titles.begin(), titles.end(),
                          [&](const auto& t) { return takes(NameMatch::fit(title, t)); });
    // Last comes an untitled tab whose picture's name matches, even when the tab also has an
    // accessibility label. The last such tab wins.
    if (it == titles.end()) {
        const auto& items = tabs->tabBar()->items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->title().empty() && items[i]->imageName() == title) it = titles.begin() + static_cast<long>(i);
    }
    if (it == titles.end()) fail(action, "the tabs are " + listTitles(titles));
    tapChecked(s, tabs->tabBar()->buttonAtIndex(static_cast<size_t>(it - titles.begin())), action);
}

void UiDriver::advance(double seconds) {
    // These three calls only delegate to the main run loop; advance moves its clock by the given
    // number of seconds.
    RunLoop::main().advance(seconds);
}

void UiDriver::pump() {
    RunLoop::main().pump();
}

bool UiDriver::pumpUntil(const std::function<bool()>& condition, double realTimeoutSeconds) {
    return RunLoop::main().pumpUntil(condition, realTimeoutSeconds);
}

std::string UiDriver::screenText() const {
    // Lays the windows out first, then describes them, unlike the snapshot fail takes.
    return ScreenText::describe(scope());
}

}  // namespace platform
