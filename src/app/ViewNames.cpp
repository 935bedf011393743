/*
 * Resolves a console name to a view on screen. matches tries a fixed order of ways (shown text, a
 * switch's accessibility label, outlet, identifier, class, picture name, kind) and stops at the
 * first way yielding a visible view, or else views the driver can scroll to; find narrows those by
 * what the command wants and by its choice, and throws CommandError listing candidates when no
 * single view is picked. whyNotFound and coverNote explain an empty result by an alert or action
 * sheet on top, or by scrolling each list on screen in search of the name.
 */
#include "app/ViewNames.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "app/Command.h"
#include "app/CommandError.h"
#include "platform/kits/MapAnnotationView.h"
#include "platform/kits/MapView.h"
#include "platform/testing/NameMatch.h"
#include "platform/testing/PictureName.h"
#include "platform/testing/ScreenScope.h"
#include "platform/testing/ScreenText.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/WebView.h"

namespace quorvi {

namespace {

using platform::View;

// Only text fields and text views take typing; find prefers them for Want::TextInput.
bool viewNamesIsInput(const View& view) {
    return dynamic_cast<const platform::TextField*>(&view) || dynamic_cast<const platform::TextView*>(&view);
}

// The picture a view shows instead of text, by name, as the screen prints it.
std::optional<std::string> viewNamesPicture(const View& view) {
    // A picture name recorded for the view wins; else an image view's image name, else the last
    // path part of its source, so "img/logo.png" gives "logo.png".
    if (auto name = platform::PictureName::of(view)) return name;
    auto* imageView = dynamic_cast<const platform::ImageView*>(&view);
    if (!imageView || !imageView->image()) return std::nullopt;
    const auto& picture = *imageView->image();
    if (!picture.name().empty()) return picture.name();
    const std::string& source = picture.source();
    if (source.empty()) return std::nullopt;
    const size_t slash = source.find_last_of('/');
    return slash == std::string::npos ? source : source.substr(slash + 1);
}

// The switch a label names (the label left of it on its line, as the screen prints it), if any.
std::shared_ptr<View> viewNamesSwitchNamedBy(const std::shared_ptr<View>& label) {
    // Only labels name switches; the search covers the outermost table cell above the label, or
    // the label's superview when there is none.
    if (!std::dynamic_pointer_cast<platform::Label>(label)) return nullptr;
    std::shared_ptr<View> within = label->superview();
    // within is overwritten on each cell met going up, so the highest enclosing cell is kept.
    for (auto up = label->superview(); up; up = up->superview())
        if (std::dynamic_pointer_cast<platform::TableViewCell>(up)) within = up;
    std::shared_ptr<View> named;
    std::function<void(const std::shared_ptr<View>&)> step = [&](const std::shared_ptr<View>& v) {
        // Hidden or nearly transparent views (alpha under 0.01) are skipped with their subviews;
        // the first qualifying switch stops the search.
        if (named || v->isHidden() || v->alpha() < 0.01) return;
        if (std::dynamic_pointer_cast<platform::Switch>(v)) {
            // A switch with its own accessibility label is named by that label, not by a
            // neighbouring one.
            if (v->accessibilityLabel().empty() && platform::ScreenScope::labelNaming(*v) == label) named = v;
            return;
        }
        for (const auto& child : v->subviews()) step(child);
    };
    if (within) step(within);
    return named;
}

// What shows the name: a label naming a switch means the switch, as its line prints it.
std::vector<std::shared_ptr<View>> viewNamesShowing(std::vector<std::shared_ptr<View>> found) {
    // Each label is swapped for the switch it names, then duplicates are dropped in first order,
    // so two labels naming one switch give it once.
    for (auto& v : found)
        if (auto toggle = viewNamesSwitchNamedBy(v)) v = toggle;
    std::vector<std::shared_ptr<View>> once;
    for (const auto& v : found)
        if (std::find(once.begin(), once.end(), v) == once.end()) once.push_back(v);
    return once;
}

// The word the screen prints a view's line with.
bool viewNamesKind(const View& view, const std::string& kind) {
    // One that draws nothing and takes no touch, or only dims the screen, is not printed.
    if (kind == "button")
        return dynamic_cast<const platform::Button*>(&view) && !platform::ScreenScope::isInert(view) &&
               !platform::ScreenScope::onlyDims(view);
    if (kind == "label") {
        auto* label = dynamic_cast<const platform::Label*>(&view);
        // A label counts only when it has text and By::shownText accepts it.
        return label && !label->text().empty() && platform::By::shownText(view);
    }
    if (kind == "field") return dynamic_cast<const platform::TextField*>(&view);
    if (kind == "textview") return dynamic_cast<const platform::TextView*>(&view);
    if (kind == "switch") return dynamic_cast<const platform::Switch*>(&view);
    if (kind == "row") return dynamic_cast<const platform::TableViewCell*>(&view);
    if (kind == "image") return dynamic_cast<const platform::ImageView*>(&view);
    if (kind == "map") return dynamic_cast<const platform::MapView*>(&view);
    if (kind == "pin") return dynamic_cast<const platform::MapAnnotationView*>(&view);
    if (kind == "web") return dynamic_cast<const platform::WebView*>(&view);
    // An unknown kind matches nothing, so a name that is no kind leaves the last way empty.
    return false;
}

}  // namespace

// A name without space, tab or double quote passes as is; otherwise it is quoted with '"' and '\'
// escaped, e.g. a b"c becomes "a b\"c", and an empty name becomes two quotes.
std::string ViewNames::asWord(const std::string& name) {
    if (!name.empty() && name.find_first_of(" \t\"") == std::string::npos) return name;
    std::string word = "\"";
    for (char c : name) word += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
    return word + "\"";
}

ViewNames::Popup ViewNames::popup() {
    auto shown = platform::PopupRegistry::top();
    Popup found;
    // Only the topmost popup is examined; one that is neither alert nor action sheet leaves both
    // fields empty, so coverNote says nothing of it.
    if (!shown) return found;
    // Joins every button title, e.g. titles OK and Cancel give "answer OK or answer Cancel".
    auto answers = [&](const auto& box) {
        for (int i = 0; i < box.numberOfButtons(); ++i)
            found.answers +=
                std::string(found.answers.empty() ? "" : " or ") + "answer " + asWord(box.buttonTitleAtIndex(i));
    };
    if (auto alert = std::dynamic_pointer_cast<platform::AlertView>(shown)) {
        found.name = "the alert" + (alert->title() && !alert->title()->empty() ? " \"" + *alert->title() + "\"" : "");
        if (alert->message() && !alert->message()->empty()) found.name += " (\"" + *alert->message() + "\")";
        answers(*alert);
    } else if (auto sheet = std::dynamic_pointer_cast<platform::ActionSheet>(shown)) {
        found.name =
            "the action sheet" + (sheet->title() && !sheet->title()->empty() ? " \"" + *sheet->title() + "\"" : "");
        answers(*sheet);
    }
    return found;
}

std::string ViewNames::coverNote() {
    const Popup shown = popup();
    if (shown.name.empty()) return "";
    return "; " + shown.name + " covers the screen" + (shown.answers.empty() ? "" : ": " + shown.answers);
}

std::string ViewNames::whyNotFound(const std::string& name) const {
    // An alert or sheet takes every touch: the way on is one of its buttons.
    if (std::string covered = coverNote(); !covered.empty()) return covered;
    // A list names only the rows it has built: look down it (and up) a page at a time, then put it back.
    auto scope = driver_.scope();
    // Only lists that are scroll-enabled, not hidden, not nearly transparent and visible by
    // whyNotVisible are searched.
    std::vector<std::shared_ptr<platform::ScrollView>> lists;
    scope.walk([&](const std::shared_ptr<View>& v) {
        if (v->isHidden() || v->alpha() < 0.01) return false;
        auto list = std::dynamic_pointer_cast<platform::ScrollView>(v);
        if (list && list->isScrollEnabled() && !scope.whyNotVisible(*list)) lists.push_back(list);
        return true;
    });
    // Layout runs after each scroll so newly built rows exist before matching; any match counts,
    // on screen or not.
    auto shows = [&] {
        scope.layout();
        bool offScreen = false;
        return !matches(name, &offScreen).empty();
    };
    for (const auto& list : lists) {
        const platform::Point start = list->contentOffset();
        // Steps a page at a time, the list's height less 44 points but at least 44: a 500-point
        // list steps 456; each step is clamped to the lowest or highest offset, and the 0.5 margin
        // ends a loop already at its end.
        const double page = std::max(44.0, list->bounds().height() - 44);
        const double lowest = list->maximumContentOffset().y, highest = list->minimumContentOffset().y;
        std::string way;
        for (double y = start.y; way.empty() && y < lowest - 0.5;) {
            y = std::min(y + page, lowest);
            list->setContentOffset({start.x, y});
            if (shows()) way = "below: scroll down";
        }
        // The upward search starts again from the original offset, so rows above the starting
        // point are found too.
        for (double y = start.y; way.empty() && y > highest + 0.5;) {
            y = std::max(y - page, highest);
            list->setContentOffset({start.x, y});
            if (shows()) way = "above: scroll up";
        }
        // Every list is put back and laid out again whether or not the name turned up, so the
        // search leaves each list's offset as it was.
        list->setContentOffset(start);
        scope.layout();
        // The first list that reveals the name decides; later lists are not scrolled.
        if (!way.empty()) return "; it lies in a list " + way;
    }
    return "";
}

// Walks every view on screen, skipping hidden or nearly transparent ones, and keeps those the
// predicate accepts in walk order.
std::vector<std::shared_ptr<View>> ViewNames::ofWay(const std::function<bool(const View&)>& matches) const {
    std::vector<std::shared_ptr<View>> all;
    auto scope = driver_.scope();
    scope.walk([&](const std::shared_ptr<View>& v) {
        if (v->isHidden() || v->alpha() < 0.01) return false;
        if (matches(*v)) all.push_back(v);
        return true;
    });
    return all;
}

// offScreen must not be null; it is written on every return. The first way that yields anything
// wins, so a button titled "field" is found by its text before the kind "field" is tried.
std::vector<std::shared_ptr<View>> ViewNames::matches(const std::string& name, bool* offScreen) const {
    using platform::By;
    std::vector<std::function<std::vector<std::shared_ptr<View>>()>> ways = {
        [&] { return viewNamesShowing(driver_.findAll(By::text(name).anywhere())); },
        [&] {
            return ofWay([&](const View& v) {
                return dynamic_cast<const platform::Switch*>(&v) && !v.accessibilityLabel().empty() &&
                       platform::NameMatch::same(name, v.accessibilityLabel());
            });
        },
        [&] { return driver_.findAll(By::outlet(name).anywhere()); },
        [&] {
            // A leading '#' marks an identifier and is dropped; "#" alone is kept whole.
            const std::string id = name.size() > 1 && name[0] == '#' ? name.substr(1) : name;
            return driver_.findAll(By::identifier(id).anywhere());
        },
        [&] { return driver_.findAll(By::className(name).anywhere()); },
        [&] {
            return ofWay([&](const View& v) {
                const auto picture = viewNamesPicture(v);
                return picture && platform::NameMatch::same(name, *picture);
            });
        },
        [&] { return ofWay([&](const View& v) { return viewNamesKind(v, name); }); },
    };
    auto scope = driver_.scope();
    for (const auto& way : ways) {
        // Within one way, views visible now beat views the driver can scroll to; views that are
        // neither are dropped, and a way left with none falls through to the next.
        std::vector<std::shared_ptr<View>> shown, further;
        for (const auto& v : way()) {
            if (!scope.whyNotVisible(*v))
                shown.push_back(v);
            else if (driver_.scrollWayTo(*v))
                further.push_back(v);
        }
        if (!shown.empty()) {
            *offScreen = false;
            return shown;
        }
        if (!further.empty()) {
            *offScreen = true;
            return further;
        }
    }
    *offScreen = false;
    return {};
}

ViewNames::Found ViewNames::find(const Command& command, const std::string& verb, Want want,
                                 const std::string& tail) const {
    std::string name = command.target;
    bool picks = command.picks();
    bool offScreen = false;
    std::vector<std::shared_ptr<View>> found;
    // A view may show the number itself ("商户 2"): that comes first.
    if (command.choice && !command.whole.empty()) {
        // When the whole text matches, picks is cleared so its number is not applied again as an
        // index.
        found = matches(command.whole, &offScreen);
        if (!found.empty()) {
            name = command.whole;
            picks = false;
        }
    }
    // Otherwise the bare target is matched, and offScreen reflects that search.
    if (found.empty()) found = matches(name, &offScreen);
    const std::string named = verb + " " + asWord(name);
    // The error ends with whyNotFound's cover note or scroll hint, or nothing.
    if (found.empty())
        throw CommandError(named + ": nothing on screen shows \"" + name + "\" or is named so" + whyNotFound(name));

    // Typing goes to fields; a label names the field beside it only when no field matches.
    if (want == Want::TextInput) {
        std::vector<std::shared_ptr<View>> inputs;
        std::copy_if(found.begin(), found.end(), std::back_inserter(inputs),
                     [](const auto& v) { return viewNamesIsInput(*v); });
        // Filtering only narrows: when no input is among the matches all are kept, so a label
        // matched for typing still stands.
        if (!inputs.empty()) found = inputs;
    }
    if (want == Want::ScrollView) {
        std::vector<std::shared_ptr<View>> lists;
        std::copy_if(found.begin(), found.end(), std::back_inserter(lists),
                     [](const auto& v) { return std::dynamic_pointer_cast<platform::ScrollView>(v) != nullptr; });
        // Likewise, without a scroll view among the matches, every match is kept.
        if (!lists.empty()) found = lists;
    }

    // Each candidate becomes a full command the person can type, numbered from 1, with tail and
    // the candidate's printed line, e.g. "type 名称 1 TEXT" followed by that view's line.
    auto list = [&] {
        auto scope = driver_.scope();
        std::string text;
        // Every one: a person picks by the number shown.
        for (size_t i = 0; i < found.size(); ++i)
            text += "\n  " + named + " " + std::to_string(i + 1) + tail + "    " +
                    platform::ScreenText::lineOf(scope, found[i]);
        return text;
    };
    if (picks) {
        // pick() indexes found from 0 while the list shows numbers from 1; an index past the end
        // throws with every candidate listed.
        if (command.pick() < found.size()) return {found[command.pick()], offScreen};
        throw CommandError(named + ": only " + std::to_string(found.size()) + " match; say which:" + list());
    }
    if (found.size() == 1) return {found.front(), offScreen};
    // Among several visible matches for a touch, the one whyNotTappable accepts wins only when it
    // is alone; with none or several reachable, or when the matches lie off screen, the error
    // lists them all.
    if (want == Want::Touch && !offScreen) {
        // A title often shows the text of the button beside it: take the one a finger reaches.
        auto scope = driver_.scope();
        std::vector<std::shared_ptr<View>> reachable;
        for (const auto& v : found)
            if (!scope.whyNotTappable(*v)) reachable.push_back(v);
        if (reachable.size() == 1) return {reachable.front(), false};
    }
    throw CommandError(named + ": " + std::to_string(found.size()) + " match; say which:" + list());
}

}  // namespace quorvi
