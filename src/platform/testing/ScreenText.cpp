/*
 * Renders what a ScreenScope shows as lines of text. describe first prints the controller chains
 * through describeScreens, then walks every window back to front. For each view, describeView
 * writes that view's lines and returns the subviews still to be walked, so a navigation bar, tab
 * bar, alert, sheet or table prints once as a whole and its parts do not print again. Scroll hints
 * go before and after each view's lines, and a keyboard line comes last. lineOf reuses
 * describeView for a single view and adds the table row that holds it. Every text is quoted
 * through ScreenScope::quote, so each entry stays on one line.
 */
#include "platform/testing/ScreenText.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/kits/MapAnnotation.h"
#include "platform/kits/MapAnnotationView.h"
#include "platform/kits/MapOverlay.h"
#include "platform/kits/MapOverlayView.h"
#include "platform/kits/MapView.h"
#include "platform/kits/ProgressOverlay.h"
#include "platform/kits/Toast.h"
#include "platform/testing/ScreenScope.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/testing/By.h"
#include "platform/testing/PictureName.h"
#include "platform/testing/ScreenPictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextInputTraits.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

namespace platform {

namespace {

using Lines = std::vector<std::string>;

// A short name for ScreenScope::quote, used by every line builder below.
std::string q(const std::string& text) {
    return ScreenScope::quote(text);
}

// Gives the class name, followed by the quoted title when there is one, for example
// LoginViewController "登录". An empty title leaves the class name alone.
std::string screenName(const ViewController& c) {
    return c.title().empty() ? c.className() : c.className() + " " + q(c.title());
}

// Appends " #identifier" when the view has an accessibility identifier; otherwise the line comes
// back unchanged.
std::string withId(std::string line, const View& view) {
    if (!view.accessibilityIdentifier().empty()) line += " #" + view.accessibilityIdentifier();
    return line;
}

// Joins the quoted titles with " | ", as in "OK" | "Cancel". An empty list gives an empty string.
std::string buttonTitles(const std::vector<std::string>& titles) {
    std::string out;
    for (const auto& t : titles) out += (out.empty() ? "" : " | ") + q(t);
    return out;
}

// The shown child a container passes the screen to.
std::shared_ptr<ViewController> shownChild(const ViewController& c, const Window& window) {
    // A navigation stack's top and a tab container's selected child win, whether or not their
    // views are loaded. Otherwise the first child whose loaded view sits in this very window is
    // chosen. Children with no loaded view, or with a view in another window, are passed over, and
    // nullptr ends the chain.
    if (auto nav = dynamic_cast<const NavigationController*>(&c)) return nav->topViewController();
    if (auto tabs = dynamic_cast<const TabBarController*>(&c)) return tabs->selectedViewController();
    for (const auto& child : c.childViewControllers()) {
        auto v = child->viewIfLoaded();
        if (v && v->windowPtr() == &window) return child;
    }
    return nullptr;
}

// Writes one "screen:" line for the root's chain, then one "presented:" line for each controller
// presented in turn. Each chain line is followed by a "stack:" line for every navigation
// controller in that chain.
void describeScreens(const ScreenScope& scope, Lines& out) {
    const auto& window = scope.window();
    bool first = true;
    for (auto context = window->rootViewController(); context;) {
        std::string chain;
        Lines stacks;
        // Follows shownChild from the context down, so a chain reads outermost first, as in
        // NavigationController > LoginViewController "登录".
        for (auto c = context; c; c = shownChild(*c, *window)) {
            chain += (chain.empty() ? "" : " > ") + screenName(*c);
            if (auto nav = std::dynamic_pointer_cast<NavigationController>(c)) {
                std::string stack;
                for (const auto& s : nav->viewControllers())
                    stack += (stack.empty() ? "" : " > ") + screenName(*s);
                stacks.push_back("stack: " + stack);
            }
        }
        // Only the root's chain is labelled "screen:". Each context reached through presentation
        // prints as "presented:".
        out.push_back((first ? "screen: " : "presented: ") + chain);
        out.insert(out.end(), stacks.begin(), stacks.end());
        first = false;
        // Presentation is followed from the context, the outermost controller of the chain, and
        // not from the innermost screen.
        auto next = context->presentedViewController();
        // A controller reported as presenting itself would loop forever, so the walk stops there.
        if (next == context) break;
        context = next;
    }
}

// " picture 60x60 (640x480 pixels)" for a button that shows a photo or a downloaded picture
// under its name (a photo slot once a photo is taken); a bundle picture is its look, not news.
std::string heldPicture(const Button& button) {
    // Prefers the foreground image and falls back to the background image.
    auto picture = button.currentImage() ? button.currentImage() : button.currentBackgroundImage();
    // A picture with neither pixels nor a source string prints nothing, so ordinary pictures from
    // the bundle add no noise.
    if (!picture || (!picture->hasPixels() && picture->source().empty())) return "";
    // When the foreground image shows, its image view gives the size. A background-only picture is
    // measured by the whole button.
    const Size size = button.currentImage() && button.imageView() ? button.imageView()->bounds().size
                                                                   : button.bounds().size;
    return " picture " + ScreenPictures::sizeAndName(*picture, size);
}

// A button's title, else its accessibility label, or the picture it shows instead (by name, as
// `tap` takes it).
std::string buttonFace(const Button& button) {
    // The order is: a title or accessibility label first, then the picture's name, then a held
    // picture, then whatever text shows inside.
    const std::string shown = By::shownText(button).value_or("");
    // A named button prints its shown text, plus any held picture, for example "Save" picture ….
    if (!button.currentTitle().empty() || !button.accessibilityLabel().empty()) return q(shown) + heldPicture(button);
    // Labels inside it name it before a picture does.
    if (auto picture = PictureName::of(button); picture && shown.empty()) return "image " + q(*picture);
    // Drops the leading space heldPicture begins with, so the face reads picture 60x60 … and not "
    // picture …".
    if (shown.empty() && !heldPicture(button).empty()) return heldPicture(button).substr(1);
    // The fallback is the quoted text of labels inside the button, or "" when nothing shows at
    // all.
    return q(shown);
}

// "switch \"推送通知\" on": named by its accessibility label, else the label beside it, as `tap` takes it.
std::string switchPart(const Switch& toggle) {
    std::string name = toggle.accessibilityLabel();
    if (name.empty())
        if (auto label = std::dynamic_pointer_cast<Label>(ScreenScope::labelNaming(toggle))) name = label->text();
    // The result looks like switch "推送通知" off, with " disabled" appended when the control is off.
    std::string part = "switch " + (name.empty() ? std::string() : q(name) + " ") + (toggle.isOn() ? "on" : "off");
    if (!toggle.isEnabled()) part += " disabled";
    return part;
}

// A button as a row's line lists it, marked apart from the row's texts: its text, or its picture
// when it shows none, and its state.
std::string rowButton(const Button& button) {
    // Unlike a standalone button line, a row's button says nothing about being enabled; it notes
    // only selected and disabled.
    std::string part = "button " + buttonFace(button);
    if (button.isSelected()) part += " selected";
    if (!button.isEnabled()) part += " disabled";
    return part;
}

// What a row shows, in screen order: its texts, and its buttons with their state.
std::vector<std::string> rowParts(const View& cell) {
    // Walks the cell depth first in subview order. A hidden or nearly transparent view drops out
    // together with everything inside it.
    std::vector<std::string> parts;
    std::function<void(const View&)> step = [&](const View& v) {
        // The threshold alpha < 0.01 counts as transparent here, as it does everywhere in the text
        // and driver code.
        if (v.isHidden() || v.alpha() < 0.01) return;
        if (auto* button = dynamic_cast<const Button*>(&v)) {
            // One no person sees as a button adds only what it holds: what lies under it prints itself.
            if (!ScreenScope::isInert(v) && !ScreenScope::onlyDims(v)) {
                // A real button ends the walk below it, so its own title label does not print a
                // second time as text.
                parts.push_back(rowButton(*button));
                return;
            }
            // A button that is inert or only dims passes the walk on to its children, which may
            // show text a person reads.
            for (const auto& child : v.subviews()) step(*child);
            return;
        }
        if (auto* toggle = dynamic_cast<const Switch*>(&v)) {
            // A switch is summed up by switchPart, and its subviews are not walked.
            parts.push_back(switchPart(*toggle));
            return;
        }
        // Any other view adds its own shown text first, then its children follow. A label's text
        // therefore comes before anything nested in it.
        if (auto text = By::shownText(v); text && !text->empty()) parts.push_back(q(*text));
        for (const auto& child : v.subviews()) step(*child);
    };
    step(cell);
    return parts;
}

// A view something in front of it covers is marked so: a finger on it reaches that instead.
std::string screenCovered(const ScreenScope& scope, const View& view, std::string line) {
    // Adds " covered" when coveredBy reports a view in front that would take the touch, such as a
    // tab bar over a list's last row.
    if (scope.coveredBy(view)) line += " covered";
    return line;
}

// Builds a navigation bar part, such as back "首页", and adds " disabled" when the button is off.
std::string barButton(const char* role, const std::shared_ptr<Button>& button) {
    std::string part = std::string(role) + " " + buttonFace(*button);
    if (!button->isEnabled()) part += " disabled";
    return part;
}

// Describes one view; returns the subviews still to walk (the parts it described itself left out).
std::vector<std::shared_ptr<View>> describeView(const ScreenScope& scope, const std::shared_ptr<View>& view,
                                                bool shows, Lines& out) {
    // Starts with every subview. Each part that gets described is removed, and what is left goes
    // back to the caller to walk.
    std::vector<std::shared_ptr<View>> rest = view->subviews();
    auto leaveOut = [&rest](const std::shared_ptr<View>& part) {
        // Erases by pointer value; a null part leaves the list unchanged.
        if (part) std::erase(rest, part);
    };

    // Prints the parts in the order back, left, title, right. The line is written only when the
    // bar shows, but its buttons and title label are left out either way, so they never print as
    // loose buttons.
    if (auto bar = std::dynamic_pointer_cast<NavigationBar>(view)) {
        Lines parts;
        if (auto b = bar->backButton()) parts.push_back(barButton("back", b));
        if (auto b = bar->leftButton()) parts.push_back(barButton("left", b));
        // The title prints only while the title label is the bar's own subview. Otherwise, when
        // the top item sets a custom title view, the line says "title view".
        if (bar->titleLabel()->superview() == bar)
            parts.push_back("title " + q(bar->titleLabel()->text()));
        else if (bar->topItem() && bar->topItem()->titleView())
            parts.push_back("title view");
        if (auto b = bar->rightButton()) parts.push_back(barButton("right", b));
        std::string line = "navbar:";
        for (size_t i = 0; i < parts.size(); ++i) line += (i ? " | " : " ") + parts[i];
        if (shows) out.push_back(line);
        for (const auto& b : {bar->backButton(), bar->leftButton(), bar->rightButton()}) leaveOut(b);
        leaveOut(bar->titleLabel());
        return rest;
    }
    // A tab with no title shows its accessibility label, else "image" and its picture's name, else
    // "". Returning {} keeps the tab buttons from being walked as well.
    if (auto tabs = std::dynamic_pointer_cast<TabBar>(view)) {
        std::string line = "tabs:";
        for (size_t i = 0; i < tabs->items().size(); ++i) {
            const auto& item = *tabs->items()[i];
            const bool pictureOnly = item.title().empty() && !item.imageName().empty();
            const bool labelled = item.title().empty() && !item.accessibilityLabel().empty();
            line += (i ? " | " : " ") + (labelled      ? q(item.accessibilityLabel())
                                         : pictureOnly ? "image " + q(item.imageName())
                                                       : q(item.title()));
            // The loop index is compared with selectedIndex as an int, so a selectedIndex of -1
            // marks no tab as selected.
            if (static_cast<int>(i) == tabs->selectedIndex()) line += " selected";
            if (auto badge = tabs->badgeAtIndex(i)) line += " badge " + q(badge->text());
        }
        if (shows) out.push_back(line);
        return {};
    }
    // An alert prints even when shows is false. The button views are left out index by index, and
    // the line is written as alert title … message … buttons "确定".
    if (auto alert = std::dynamic_pointer_cast<AlertView>(view)) {
        std::string line = "alert";
        if (alert->title()) line += " title " + q(*alert->title());
        if (alert->message()) line += " message " + q(*alert->message());
        std::vector<std::string> titles;
        for (int i = 0; i < alert->numberOfButtons(); ++i) {
            titles.push_back(alert->buttonTitleAtIndex(i));
            leaveOut(alert->buttonAtIndex(i));
        }
        line += " buttons " + buttonTitles(titles);
        out.push_back(line);
        leaveOut(alert->titleLabel());
        leaveOut(alert->messageLabel());
        return rest;
    }
    // An action sheet is handled like an alert, but it has no message.
    if (auto sheet = std::dynamic_pointer_cast<ActionSheet>(view)) {
        std::string line = "sheet";
        if (sheet->title()) line += " title " + q(*sheet->title());
        std::vector<std::string> titles;
        for (int i = 0; i < sheet->numberOfButtons(); ++i) {
            titles.push_back(sheet->buttonTitleAtIndex(i));
            leaveOut(sheet->buttonAtIndex(i));
        }
        line += " buttons " + buttonTitles(titles);
        out.push_back(line);
        leaveOut(sheet->titleLabel());
        return rest;
    }
    if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(view)) {
        // An overlay that is not showing prints nothing, and neither do its subviews.
        if (!overlay->isShowing()) return {};
        std::string text = overlay->labelText().value_or("");
        out.push_back(text.empty() ? "progress" : "progress " + q(text));
        return {};
    }
    // A toast prints regardless of shows, and its subviews are never walked.
    if (auto toast = std::dynamic_pointer_cast<Toast>(view)) {
        out.push_back("toast " + q(toast->text()));
        return {};
    }
    if (auto web = std::dynamic_pointer_cast<WebView>(view)) {
        // A web view that does not show prints nothing and passes its subviews on. One that shows
        // stands for all its content in a single line.
        if (!shows) return rest;
        std::string line = "web title " + q(web->pageTitle()) + " address " + q(web->requestURL());
        if (web->isLoading()) line += " loading";
        out.push_back(withId(line, *view));
        return {};
    }
    if (auto map = std::dynamic_pointer_cast<MapView>(view)) {
        if (!shows) return rest;
        // The text goes into a 160-byte buffer; snprintf cuts anything longer than that and still
        // terminates it.
        char line[160];
        const auto& region = map->region();
        // The output looks like map center (1.0000, 2.0000) span (0.0500, 0.0500) pins 3. The map
        // returns rest, so its pin views are walked next and print their own lines.
        std::snprintf(line, sizeof line, "map center (%.4f, %.4f) span (%.4f, %.4f) pins %zu",
                      region.center.latitude, region.center.longitude, region.span.latitudeDelta,
                      region.span.longitudeDelta, map->annotations().size());
        out.push_back(withId(line, *view));
        return rest;
    }
    if (auto pin = std::dynamic_pointer_cast<MapAnnotationView>(view)) {
        // Pins off the region shown are listed too: a map pans to them.
        std::string line = "pin " + q(pin->annotation() ? pin->annotation()->title() : std::string());
        if (auto picture = pin->image(); picture && !picture->name().empty()) line += " image " + q(picture->name());
        if (pin->isSelected()) line += " selected";
        // A pin whose visible part is empty is still listed, with " off the map" appended.
        if (scope.visibleRect(*view).isEmpty()) line += " off the map";
        out.push_back(withId(screenCovered(scope, *view, line), *view));
        return {};
    }
    if (auto overlay = std::dynamic_pointer_cast<MapOverlayView>(view)) {
        // Only a polyline prints, as a point count. Other overlays print nothing, and no overlay's
        // subviews are walked.
        if (auto line = std::dynamic_pointer_cast<MapPolyline>(overlay->overlay()))
            out.push_back("route line " + std::to_string(line->pointCount()) + " points");
        return {};
    }
    if (auto table = std::dynamic_pointer_cast<TableView>(view)) {
        // Rows in index order; their cells are read here, not walked.
        for (const auto& cell : table->visibleCells()) {
            // Every visible cell is left out, whether or not it prints, so a cell's subviews are
            // read only through rowParts.
            leaveOut(cell);
            auto indexPath = table->indexPathForCell(cell);
            // A row is skipped when the table does not show, when the cell has no index path, when
            // the cell is hidden, or when no part of it is on screen.
            if (!shows || !indexPath || cell->isHidden() || scope.visibleRect(*cell).isEmpty()) continue;
            // Gives the row's index path, then its parts, for example row [0, 2] "Tea" | button
            // "Add", followed by " selected" and " covered" when they apply.
            std::string line = "row " + indexPath->description();
            auto parts = rowParts(*cell);
            for (size_t i = 0; i < parts.size(); ++i) line += (i ? " | " : " ") + parts[i];
            if (cell->isSelected()) line += " selected";
            out.push_back(withId(screenCovered(scope, *cell, line), *cell));
        }
        // The table's other subviews, such as headers, are still walked.
        return rest;
    }
    // From here on, a view that does not show prints nothing, but its subviews are still handed
    // on.
    if (!shows) return rest;
    // What draws nothing and does nothing with a touch is no button to a person.
    if (auto button = std::dynamic_pointer_cast<Button>(view);
        button && !ScreenScope::isInert(*view) && !ScreenScope::onlyDims(*view)) {
        std::string line =
            "button " + buttonFace(*button) + (button->isEnabled() ? " enabled" : " disabled");
        if (button->isSelected()) line += " selected";
        out.push_back(withId(screenCovered(scope, *view, line), *view));
        // A button stands for its title label and image view, so none of its subviews are walked.
        return {};
    }
    if (auto label = std::dynamic_pointer_cast<Label>(view)) {
        // A label with empty text prints no line, but its subviews are still walked.
        if (!label->text().empty()) out.push_back(withId(screenCovered(scope, *view, "label " + q(label->text())), *view));
        return rest;
    }
    if (auto field = std::dynamic_pointer_cast<TextField>(view)) {
        // The text used is what By::shownText reports, followed by the placeholder, the secure
        // flag, the disabled state and the editing state.
        std::string line = "field " + q(By::shownText(*field).value_or(""));
        if (!field->placeholder().empty()) line += " placeholder " + q(field->placeholder());
        if (field->isSecureTextEntry()) line += " secure";
        if (!field->isEnabled()) line += " disabled";
        if (field->isEditing()) line += " editing";
        out.push_back(withId(screenCovered(scope, *view, line), *view));
        return rest;
    }
    if (auto text = std::dynamic_pointer_cast<TextView>(view)) {
        // A text view never gets the " covered" mark, unlike fields and labels.
        std::string line = "textview " + q(text->text());
        if (!text->isEditable()) line += " read-only";
        if (text->isEditing()) line += " editing";
        out.push_back(withId(line, *view));
        return rest;
    }
    if (auto toggle = std::dynamic_pointer_cast<Switch>(view)) {
        // A switch standing alone prints the same part it would inside a row, plus its identifier.
        out.push_back(withId(switchPart(*toggle), *view));
        return {};
    }
    // Any other view prints nothing itself and hands on all its subviews.
    return rest;
}

// "… more rows above: scroll up" / "… more rows below: scroll down" for a scroll view that shows
// and whose content goes on past its visible part that way.
void describeScrollContinuation(const ScreenScope& scope, const View& view, bool below, Lines& out) {
    auto* scroller = dynamic_cast<const ScrollView*>(&view);
    // Only a scroll view that scrolls and has some part on screen gets a hint.
    if (!scroller || !scroller->isScrollEnabled() || scope.visibleRect(view).isEmpty()) return;
    // A one-point slack treats content within a point of the edge as ending there. With a maximum
    // offset of 500, an offset of 499.5 gives no "below" hint, while 498 does.
    constexpr double kSlack = 1;
    const double offset = scroller->contentOffset().y;
    const bool more = below ? offset < scroller->maximumContentOffset().y - kSlack
                            : offset > scroller->minimumContentOffset().y + kSlack;
    if (!more) return;
    // A table says "more rows", and any other scroll view says just "more".
    const std::string what = dynamic_cast<const TableView*>(&view) ? "more rows" : "more";
    out.push_back("\u2026 " + what + (below ? " below: scroll down" : " above: scroll up"));
}

const char* screenReturnKeyName(ReturnKeyType type) {
    switch (type) {
        case ReturnKeyType::Default: return "return";
        case ReturnKeyType::Go: return "go";
        case ReturnKeyType::Join: return "join";
        case ReturnKeyType::Next: return "next";
        case ReturnKeyType::Route: return "route";
        case ReturnKeyType::Search: return "search";
        case ReturnKeyType::Send: return "send";
        case ReturnKeyType::Done: return "done";
        case ReturnKeyType::EmergencyCall: return "emergency call";
    }
    // This is reached only for a value outside the listed cases, and it prints as "return".
    return "return";
}

// "keyboard: return key search" while a field is edited.
void describeScreenKeyboard(const ScreenScope& scope, Lines& out) {
    std::optional<ReturnKeyType> key;
    // The walk skips hidden or transparent subtrees and stops descending once a return key is
    // found.
    scope.walk([&](const std::shared_ptr<View>& v) {
        if (key || v->isHidden() || v->alpha() < 0.01) return false;
        // A view that is not the first responder is passed over, but its subviews are still
        // searched.
        if (!v->isFirstResponder()) return true;
        if (auto field = std::dynamic_pointer_cast<TextField>(v)) key = field->returnKeyType();
        if (auto text = std::dynamic_pointer_cast<TextView>(v)) key = text->returnKeyType();
        // A first responder that is neither a field nor a text view lets the search carry on into
        // its subviews.
        return !key;
    });
    if (key) out.push_back(std::string("keyboard: return key ") + screenReturnKeyName(*key));
}

}  // namespace

// Describes the view as if it showed. The result is the first line describeView writes, or
// ScreenScope::describe when it writes none. For a table, the first line is its first printed row.
std::string ScreenText::lineOf(const ScreenScope& scope, const std::shared_ptr<View>& view) {
    Lines lines;
    describeView(scope, view, true, lines);
    std::string line = lines.empty() ? ScreenScope::describe(*view) : lines.front();
    // Only the nearest cell above the view counts. Its nearest enclosing table gives the index
    // path, and both loops stop after the first match.
    for (auto a = view->superview(); a; a = a->superview()) {
        auto cell = std::dynamic_pointer_cast<TableViewCell>(a);
        if (!cell) continue;
        for (auto t = cell->superview(); t; t = t->superview()) {
            auto table = std::dynamic_pointer_cast<TableView>(t);
            if (!table) continue;
            // A cell the table holds no index path for adds nothing to the line.
            if (auto indexPath = table->indexPathForCell(cell)) line += " in row " + indexPath->description();
            break;
        }
        break;
    }
    return line;
}

std::string ScreenText::describe(const ScreenScope& scope) {
    Lines out;
    // With no window, the answer is the single line "no window".
    if (!scope.window()) return "no window\n";
    describeScreens(scope, out);

    // Walks the view tree recursively. A pruned view takes its whole subtree with it, while a view
    // that merely does not show still passes on whatever describeView returns.
    std::function<void(const std::shared_ptr<View>&)> step = [&](const std::shared_ptr<View>& view) {
        // What is hidden, transparent or beneath the top screen hides everything inside it.
        if (view->isHidden() || view->alpha() < 0.01 || scope.beneathTopScreen(*view)) return;
        // A view with no part on screen is still described, with shows false, so alerts and toasts
        // print and its subviews are still reached.
        bool shows = !scope.visibleRect(*view).isEmpty();
        // The "above" hint comes before the view's own lines and the "below" hint after them, so
        // the two hints bracket the view's content.
        describeScrollContinuation(scope, *view, false, out);
        for (const auto& child : describeView(scope, view, shows, out)) step(child);
        describeScrollContinuation(scope, *view, true, out);
    };
    // The main window is walked first, then each alert or sheet window, so popups print after the
    // screen beneath them.
    for (const auto& w : scope.windows()) step(w);
    describeScreenKeyboard(scope, out);

    std::string text;
    // Every line, the last one included, ends with a newline.
    for (const auto& line : out) text += line + "\n";
    return text;
}

}  // namespace platform
