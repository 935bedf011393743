#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/By.h"
#include "platform/testing/NameMatch.h"
#include "platform/testing/ScreenScope.h"
#include "platform/testing/UiDriverError.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/SwipeGestureRecognizer.h"

namespace platform {

class TableView;
class TableViewCell;
class View;
class ViewController;
class Window;

// Drives the app the way a finger would, over a window (the key window unless given one) and the
// alerts and sheets shown over it. Finds only what a user can see; taps go through hit-testing,
// so a hidden, disabled or covered view is refused. Every refusal throws UiDriverError saying
// what was looked for, why it failed and what the screen showed.
class UiDriver {
  public:
    enum class NavigationButton { Back, Left, Right };
    // How a text given to the driver (By::text and By::textContaining, rows, tabs, alert buttons)
    // meets what the screen shows: exactly, spaces and all, as a test asserts it; or white space
    // apart, as a person reads it (NameMatch), for the console, where a text shown as given still
    // comes first.
    enum class Reading { Exact, WhiteSpaceApart };

    UiDriver();
    explicit UiDriver(std::shared_ptr<Window> window);
    explicit UiDriver(Reading reading);

    // The window driven; throws when there is none.
    std::shared_ptr<Window> window() const;
    ScreenScope scope() const;

    // Finding. find throws when nothing on screen matches or several do (say which with at()).
    std::shared_ptr<View> find(const By& by) const;
    template <class T>
    std::shared_ptr<T> find(const By& by) const {
        auto view = find(by);
        auto typed = std::dynamic_pointer_cast<T>(view);
        if (!typed)
            fail("find " + by.description(),
                 "it is " + ScreenScope::describe(*view) + ", not a " + LayoutResource::typeName(typeid(T)));
        return typed;
    }
    std::vector<std::shared_ptr<View>> findAll(const By& by) const;
    bool exists(const By& by) const { return !findAll(by).empty(); }

    // The innermost screen shown (top of the navigation stack, selected tab, presented screen).
    std::shared_ptr<ViewController> topScreen() const;
    template <class T>
    std::shared_ptr<T> topScreen() const {
        auto screen = topScreen();
        auto typed = std::dynamic_pointer_cast<T>(screen);
        if (!typed) fail("top screen", "the top screen is not a " + LayoutResource::typeName(typeid(T)));
        return typed;
    }

    // A finger on the view.
    void tap(const By& by);
    void tap(const std::shared_ptr<View>& view);
    // Taps the field (a TextField or TextView) and types the text key by key through its delegate.
    // False when the delegate refused some of it; throws when the field would not start editing.
    bool type(const By& field, const std::string& text);
    // Taps the field and empties it: a text field's clear button, a text view's select-all and
    // delete. Throws when the delegate refuses.
    void clear(const By& field);
    // The same on a view already found.
    bool type(const std::shared_ptr<View>& field, const std::string& text);
    void clear(const std::shared_ptr<View>& field);
    // Taps the field, selects all it holds and types the text key by key through its delegate, so
    // the first key replaces what was there (as a person fills a form). False when the delegate
    // refused some of it; throws when the field would not start editing.
    bool typeOver(const std::shared_ptr<View>& field, const std::string& text);

    // A finger where the view shows, as a person taps what they see: on the middle of its
    // visible part, whatever takes touches there takes it (the view, or under a label or picture
    // that takes none, the control or row beneath). Refused when the view does not show, is a
    // disabled control, or an alert, sheet or the progress overlay covers it. Returns what took it.
    std::shared_ptr<View> touch(const std::shared_ptr<View>& view);
    // Whether the view shows once the scroll views holding it are dragged (it is off their
    // visible part only), and which way: "down", "up", "right" or "left"; none when not.
    std::optional<std::string> scrollWayTo(const View& view) const;
    // Drags the scroll views holding the view, innermost first, the least that shows all of it
    // (as a person scrolls to it). Throws when it still does not show.
    void scrollIntoView(const std::shared_ptr<View>& view);
    // Drags the only table on screen the least that shows the row (as a person scrolls to it);
    // false when the table has no such row or nothing needed to move. Throws when no single
    // table is on screen.
    bool scrollRowIntoView(IndexPath indexPath);
    bool scrollRowIntoView(const std::shared_ptr<TableView>& table, IndexPath indexPath);
    // The tables on screen, in screen order (as their rows print).
    std::vector<std::shared_ptr<TableView>> tables() const;
    // Turns the lists on screen down a page at a time until a row shows the text, as a person
    // looks for it; false, each list put back, when none does.
    bool scrollToRowShowing(const std::string& text);
    // The text input a label names: the one under it, else the nearest to its right on its line,
    // else the nearest just below it. None when no field on screen is there.
    std::shared_ptr<View> fieldNamedBy(const View& label) const;
    // The field being edited (the keyboard is up for it), else none.
    std::shared_ptr<View> editingField() const;
    // The keyboard's return key (search, done, next... as the field asks) on the field being
    // edited. Throws when the keyboard is down.
    void pressReturn();

    // A quick stroke across the view (the top screen's view when none is given).
    void swipe(const By& by, SwipeDirection direction);
    void swipe(SwipeDirection direction);

    // Two fingers pinch on the view to the scale (above 1 apart, below 1 together): the nearest
    // pinch recogniser from the view up takes it, or a zooming scroll view zooms by it.
    void pinch(const By& by, double scale);
    void pinch(const std::shared_ptr<View>& view, double scale);

    // A finger drags the scroll view's content to the offset (ScrollView::dragTo), so the scroll
    // view's own rules (bounces, paging) apply and its delegate hears the drag.
    void scroll(const By& scrollView, Point offset);
    void scroll(const std::shared_ptr<View>& scrollView, Point offset);
    // A finger on a row on screen: of the only table on screen, of the table found, or the row
    // whose cell shows the text in any table on screen.
    void chooseRow(IndexPath indexPath);
    void chooseRow(const By& table, IndexPath indexPath);
    void chooseRow(const std::shared_ptr<TableView>& table, IndexPath indexPath);
    void chooseRow(const std::string& text);
    // A swipe across the row (of the only table, or showing the text) and a tap on the delete
    // button it shows. Throws when the row offers no delete.
    void deleteRow(IndexPath indexPath);
    void deleteRow(const std::shared_ptr<TableView>& table, IndexPath indexPath);
    void deleteRow(const std::string& text);

    // The alert or action sheet on top.
    void tapAlertButton(const std::string& title);
    void tapAlertButton(int index);
    // A button of the top navigation container's bar, by role or by title.
    void tapNavigationButton(NavigationButton which);
    void tapNavigationButton(const std::string& title);
    // The edge swipe of the top navigation container; true when it went back.
    bool swipeBack();
    // A tab of the top tab bar controller, by index or title.
    void chooseTab(int index);
    void chooseTab(const std::string& title);

    // Time, on the main run loop.
    void advance(double seconds);
    void pump();
    bool pumpUntil(const std::function<bool()>& condition, double realTimeoutSeconds = 5.0);

    // The screen as text (see ScreenText).
    std::string screenText() const;

  private:
    [[noreturn]] void fail(const std::string& action, const std::string& reason) const;
    std::vector<std::shared_ptr<View>> candidates(const ScreenScope& scope, const By& by) const;
    // The one view on screen that matches; fails naming the action.
    std::shared_ptr<View> locate(const ScreenScope& scope, const By& by, const std::string& action) const;
    void tapChecked(const ScreenScope& scope, const std::shared_ptr<View>& view, const std::string& action);
    std::pair<std::shared_ptr<TableView>, IndexPath> rowShowing(const ScreenScope& scope, const std::string& text,
                                                                const std::string& action) const;
    // The cell of a row on screen; fails naming the action and the rows that are.
    std::shared_ptr<TableViewCell> shownCell(const ScreenScope& scope, const std::shared_ptr<TableView>& table,
                                             IndexPath indexPath, const std::string& action) const;
    void swipeAndDelete(const ScreenScope& scope, const std::shared_ptr<TableView>& table, IndexPath indexPath,
                        const std::string& action);
    void tapRow(const ScreenScope& scope, const std::shared_ptr<TableView>& table, IndexPath indexPath,
                const std::string& action);
    void stroke(const ScreenScope& scope, const std::shared_ptr<View>& view, SwipeDirection direction,
                const std::string& action);
    std::shared_ptr<View> startEditing(const ScreenScope& scope, const By& field, const std::string& action);
    std::shared_ptr<View> startEditing(const ScreenScope& scope, const std::shared_ptr<View>& view,
                                       const std::string& action);
    bool typeInto(const std::shared_ptr<View>& view, const std::string& text);
    void pinchAt(const ScreenScope& scope, const std::shared_ptr<View>& view, double scale,
                 const std::string& action);
    void dragScroller(const ScreenScope& scope, const std::shared_ptr<View>& view, Point offset,
                      const std::string& action);
    void clearEditing(const std::shared_ptr<View>& view, const std::string& action);

    // Whether a text that fits so counts, by the reading.
    bool takes(NameMatch::Fit fit) const;

    std::shared_ptr<Window> window_;  // none: the key window at each use
    Reading reading_ = Reading::Exact;
};

}  // namespace platform
