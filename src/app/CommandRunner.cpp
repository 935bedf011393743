/*
 * Carries out one parsed Command on the running application. run switches on the command's kind
 * and calls the UI driver, the run loop, the outside world or a platform kit. It returns a line to
 * print, or the empty string when there is nothing to say, and anything that cannot be done is
 * thrown as CommandError. Views are found by name through ViewNames, scrolled into sight and
 * checked for covers before a touch. touched_ holds the printed line of what the last tap reached,
 * for tapTookNothing; screen, help and quit are left to the console, and run throws for them.
 */
#include "app/CommandRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "app/CommandError.h"
#include "app/ConsoleLoop.h"
#include "app/OutsideSteps.h"
#include "app/OutsideWorld.h"
#include "app/PageLinks.h"
#include "app/ViewNames.h"
#include "app/WayBack.h"
#include "merchants/ShakeMeViewController.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SerialQueue.h"
#include "platform/kits/CaptureSession.h"
#include "platform/kits/CardPayment.h"
#include "platform/kits/AssetsPickerController.h"
#include "platform/kits/ImagePickerController.h"
#include "platform/kits/MessageComposeViewController.h"
#include "platform/kits/PushKit.h"
#include "platform/kits/MapAnnotation.h"
#include "platform/kits/MapAnnotationView.h"
#include "platform/kits/MapView.h"
#include "platform/kits/ShareKit.h"
#include "platform/testing/NameMatch.h"
#include "platform/testing/PictureName.h"
#include "platform/testing/ScreenPictures.h"
#include "platform/testing/ScreenScope.h"
#include "platform/testing/ScreenText.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextView.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

namespace quorvi {

namespace {

// The pictures of the files named (paths apart by spaces, or quoted).
std::vector<std::shared_ptr<platform::Image>> picturesFromFiles(std::string paths) {
    std::vector<std::shared_ptr<platform::Image>> pictures;
    // Paths are taken one at a time off the front: a quoted one runs to the next quote, with no
    // escapes, and a bare one runs to the next space. Each path must be a readable PNG or JPEG, so
    // one bad path throws before any picture is returned.
    while (!paths.empty()) {
        std::string path;
        size_t end = 0;
        if (paths[0] == '"') {
            end = paths.find('"', 1);
            if (end == std::string::npos) throw CommandError("a quote is not closed: " + paths);
            path = paths.substr(1, end - 1);
            ++end;
        } else {
            end = paths.find(' ');
            if (end == std::string::npos) end = paths.size();
            path = paths.substr(0, end);
        }
        paths = paths.substr(std::min(end, paths.size()));
        while (!paths.empty() && paths[0] == ' ') paths.erase(0, 1);
        std::ifstream file(path, std::ios::binary);
        if (!file) throw CommandError("cannot read " + path);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        auto picture = platform::Image::fromData(bytes);
        if (!picture) throw CommandError("not a PNG or JPEG picture: " + path);
        pictures.push_back(picture);
    }
    return pictures;
}

// Maps the three words to the ShareKit codes. Any other text is the bare number the parser let
// through, which std::stoi reads.
int shareCode(const std::string& result) {
    if (result == "success") return platform::kShareResponseSuccess;
    if (result == "cancel") return platform::kShareResponseCancel;
    if (result == "fail") return platform::kShareResponseFailure;
    return std::stoi(result);
}

}  // namespace

void CommandRunner::tap(const Command& command) {
    // Cleared first, so a tap that throws or reaches nothing leaves tapTookNothing with nothing to
    // name.
    touched_.clear();
    // "picture N" as the screen numbers its pictures, unless something shows that very text.
    if (command.target == "picture" && command.choice && driver_.findAll(platform::By::text(command.whole)).empty()) {
        const auto shown = platform::ScreenPictures::list(driver_.scope());
        // choice counts from 1 and the list from 0, so tap picture 1 touches shown[0]; a choice
        // past the count is an error that gives the count.
        if (*command.choice > shown.size())
            throw CommandError("tap picture " + std::to_string(*command.choice) + ": the screen shows " +
                               std::to_string(shown.size()) + " picture(s)");
        const auto took = driver_.touch(shown[*command.choice - 1].view);
        touched_ = took ? platform::ScreenText::lineOf(driver_.scope(), took) : "";
        return;
    }
    // Otherwise the name is resolved. A view off screen is scrolled into view, and a covered one
    // is first moved clear by its list; only a cover that remains after that is an error.
    auto found = ViewNames(driver_).find(command, "tap", ViewNames::Want::Touch);
    if (found.offScreen) driver_.scrollIntoView(found.view);
    if (driver_.scope().coveredBy(*found.view)) bringOut(found.view);
    refuseCovered("tap " + ViewNames::asWord(command.target), *found.view);
    // touch gives back the view that took the touch, if any, and its printed line is kept for
    // tapTookNothing.
    auto took = driver_.touch(found.view);
    touched_ = took ? platform::ScreenText::lineOf(driver_.scope(), took) : "";
}

std::string CommandRunner::tapTookNothing(const Command& command) const {
    // The tap is named by whole when the number was part of a shown name, so the message reads tap
    // 商户 2 as typed.
    std::string named = "tap " + ViewNames::asWord(command.whole.empty() ? command.target : command.whole);
    if (touched_.empty()) return named + ": the tap reached nothing that takes it; nothing changed";
    return named + ": " + touched_ + " took the tap and nothing changed";
}

std::shared_ptr<platform::TableView> CommandRunner::table(const Command& command,
                                                          const std::string& verb) const {
    const auto tables = driver_.tables();
    std::string named = verb + " " + command.indexPath->description();
    // A list number picks from 1 among the lists in the driver's order; a number past the count is
    // an error saying how many show.
    if (command.choice) {
        if (*command.choice <= tables.size()) return tables[*command.choice - 1];
        throw CommandError(named + " " + std::to_string(*command.choice) + ": the screen shows " +
                           std::to_string(tables.size()) + " list(s)");
    }
    // A single list is the one meant. With several lists and no number, the command is refused,
    // and each list is shown by its first and last visible rows.
    if (tables.size() == 1) return tables.front();
    if (tables.empty()) throw CommandError(named + ": no list is on screen");
    // Each list by the rows it prints, so that a person can tell them apart.
    auto scope = driver_.scope();
    std::string lists;
    for (size_t i = 0; i < tables.size(); ++i) {
        std::vector<std::pair<platform::IndexPath, std::string>> rows;
        for (const auto& cell : tables[i]->visibleCells())
            if (auto at = tables[i]->indexPathForCell(cell); at && !scope.whyNotVisible(*cell)) {
                std::string line = "row " + at->description();
                const auto texts = platform::ScreenScope::shownTexts(*cell);
                for (size_t t = 0; t < texts.size(); ++t)
                    line += (t ? " | " : " ") + platform::ScreenScope::quote(texts[t]);
                rows.emplace_back(*at, line);
            }
        // Sorted by index path, so front and back are the lowest and highest visible rows; a line
        // then reads row 0 3 2, then row 0 0 "A" … row 0 9 "B".
        std::sort(rows.begin(), rows.end());
        lists += "\n  " + verb + " " + std::to_string(command.indexPath->section) + " " +
                 std::to_string(command.indexPath->row) + " " + std::to_string(i + 1) + "    " +
                 (rows.empty() ? "(no row shows)"
                               : rows.front().second + (rows.size() > 1 ? " … " + rows.back().second : ""));
    }
    throw CommandError(named + ": " + std::to_string(tables.size()) +
                       " lists are on screen; say which, counted as they print:" + lists);
}

void CommandRunner::refuseCovered(const std::string& named, const platform::View& view) const {
    auto scope = driver_.scope();
    const auto windows = scope.windows();
    // With more than one window, a view outside the last window lies under a popup. When ViewNames
    // names that popup, the error says so and adds the popup's answers; an unnamed popup falls
    // through to the cover check.
    if (windows.size() > 1 && view.windowPtr() != windows.back().get()) {
        const auto popup = ViewNames::popup();
        if (!popup.name.empty())
            throw CommandError(named + ": it is covered by " + popup.name +
                               (popup.answers.empty() ? "" : ": " + popup.answers));
    }
    // Otherwise a view lying over this one is the cover; with none, the view is free and nothing
    // is thrown.
    auto cover = scope.coveredBy(view);
    if (!cover) return;
    // A view that comes and goes says how it goes.
    std::string way;
    // The first accessibility hint found from the cover up through its superviews is added to the
    // message.
    for (auto v = cover; v && way.empty(); v = v->superview()) way = v->accessibilityHint();
    throw CommandError(named + ": it is covered by " + platform::ScreenScope::describe(*cover) +
                       (way.empty() ? "" : "; " + way));
}

void CommandRunner::bringOut(const std::shared_ptr<platform::View>& view) {
    // The list holding it moves it to the top of what shows, clear of the bars over its foot.
    for (auto up = view->superview(); up; up = up->superview()) {
        // Non-scrolling ancestors are passed over. Only the nearest list whose scrolling is on
        // moves, and the method returns after it.
        auto list = std::dynamic_pointer_cast<platform::ScrollView>(up);
        if (!list || !list->isScrollEnabled()) continue;
        auto scope = driver_.scope();
        // rise is how far the view's visible top sits below the list's. A view at 500 in a list
        // showing from 64 rises 436, so from an offset of 100 the list goes to 536, unless its
        // maximum offset is lower.
        const double rise = scope.visibleRect(*view).origin.y - scope.visibleRect(*list).origin.y;
        auto to = list->contentOffset();
        to.y = std::clamp(to.y + rise, list->minimumContentOffset().y, list->maximumContentOffset().y);
        // A move under half a point is skipped, so a view already at the top is not scrolled.
        if (std::abs(to.y - list->contentOffset().y) >= 0.5) driver_.scroll(list, to);
        return;
    }
}

std::shared_ptr<platform::View> CommandRunner::field(const Command& command, const std::string& verb,
                                                     const std::string& tail) {
    // The field is found as a text input, scrolled into view if it is off screen, and refused if
    // it is covered, all before its class is looked at.
    auto found = ViewNames(driver_).find(command, verb, ViewNames::Want::TextInput, tail);
    if (found.offScreen) driver_.scrollIntoView(found.view);
    refuseCovered(verb + " " + ViewNames::asWord(command.target), *found.view);
    auto* shown = found.view.get();
    // A text field or text view is the field itself. A label stands for the field the driver finds
    // beside or under it. Any other view is refused with its printed line.
    if (dynamic_cast<platform::TextField*>(shown) || dynamic_cast<platform::TextView*>(shown)) return found.view;
    const std::string named = verb + " " + ViewNames::asWord(command.target);
    if (!dynamic_cast<platform::Label*>(shown))
        throw CommandError(named + ": it is " + platform::ScreenText::lineOf(driver_.scope(), found.view) +
                           ", not a field");
    auto beside = driver_.fieldNamedBy(*shown);
    if (!beside) throw CommandError(named + ": no field is beside or under the label \"" + command.target + "\"");
    return beside;
}

// The list or scroll view a scroll command means: the one named or holding what is named, else
// the biggest on screen that can go the command's way.
std::shared_ptr<platform::ScrollView> CommandRunner::scroller(const Command& command) {
    // A named target is resolved first, and the nearest scroll view from the found view upward,
    // the view itself included, is the one scrolled.
    if (!command.target.empty()) {
        auto found = ViewNames(driver_).find(command, "scroll", ViewNames::Want::ScrollView,
                                             command.direction.empty() ? " X Y" : " " + command.direction);
        for (auto v = found.view; v; v = v->superview())
            if (auto list = std::dynamic_pointer_cast<platform::ScrollView>(v)) return list;
        throw CommandError("scroll " + ViewNames::asWord(command.target) + ": nothing holding it scrolls");
    }
    auto scope = driver_.scope();
    std::shared_ptr<platform::ScrollView> biggest;
    double biggestArea = 0;
    scope.walk([&](const std::shared_ptr<platform::View>& v) {
        // A hidden or nearly clear view is skipped together with everything it holds. A view that
        // is not an enabled, tappable scroll view is passed over, but its subviews are still
        // searched.
        if (v->isHidden() || v->alpha() < 0.01) return false;
        auto list = std::dynamic_pointer_cast<platform::ScrollView>(v);
        if (!list || !list->isScrollEnabled() || scope.whyNotTappable(*list)) return true;
        const auto at = list->contentOffset();
        const auto min = list->minimumContentOffset(), max = list->maximumContentOffset();
        // Half a point of slack at each end: a list counts as going down only while its offset is
        // more than 0.5 short of its maximum. Any direction but down, up and right is taken as
        // left.
        const bool goes = command.direction == "down"   ? at.y < max.y - 0.5
                          : command.direction == "up"   ? at.y > min.y + 0.5
                          : command.direction == "right" ? at.x < max.x - 0.5
                                                         : at.x > min.x + 0.5;
        const auto shown = scope.visibleRect(*list);
        // Of the lists that can go, the largest visible area wins, and a tie goes to the one met
        // first.
        if (goes && shown.size.width * shown.size.height > biggestArea) {
            biggest = list;
            biggestArea = shown.size.width * shown.size.height;
        }
        return true;
    });
    // The message reads further down or up, or further to the left or right, by direction.
    if (!biggest) throw CommandError("scroll " + command.direction + ": nothing on screen goes further " +
                                     (command.direction == "down" || command.direction == "up" ? "" : "to the ") +
                                     command.direction);
    return biggest;
}

void CommandRunner::scroll(const Command& command) {
    auto list = scroller(command);
    // An offset given in the command goes to the driver as typed, without clamping.
    if (command.direction.empty()) return driver_.scroll(list, {command.x, command.y});
    // A page as a person turns it: what shows, less a row's height kept in sight.
    constexpr double kKeptInSight = 44;
    const auto shown = driver_.scope().visibleRect(*list).size;
    // A page keeps 44 points in sight and is never less than 44. A list showing 568 points moves
    // 524; from an offset of 100 with a maximum of 300, the clamp below stops it at 300.
    const double down = std::max(kKeptInSight, shown.height - kKeptInSight);
    const double across = std::max(kKeptInSight, shown.width - kKeptInSight);
    auto to = list->contentOffset();
    if (command.direction == "down") to.y += down;
    if (command.direction == "up") to.y -= down;
    if (command.direction == "right") to.x += across;
    if (command.direction == "left") to.x -= across;
    const auto min = list->minimumContentOffset(), max = list->maximumContentOffset();
    to = {std::clamp(to.x, min.x, max.x), std::clamp(to.y, min.y, max.y)};
    driver_.scroll(list, to);
}

void CommandRunner::tapPin(const std::shared_ptr<platform::View>& pin) {
    // A pin under others is spread from them as a person does: the map pinched in around it.
    auto annotated = std::dynamic_pointer_cast<platform::MapAnnotationView>(pin);
    std::shared_ptr<platform::MapView> map;
    for (auto up = pin->superview(); up && !map; up = up->superview()) map = std::dynamic_pointer_cast<platform::MapView>(up);
    if (map && annotated && annotated->annotation()) {
        // Centring keeps the span and moves the centre to the pin's coordinate, animated.
        auto centred = [&] {
            auto region = map->region();
            region.center = annotated->annotation()->coordinate();
            map->setRegion(region, true);
        };
        // One off the region shown is panned to first.
        if (driver_.scope().visibleRect(*pin).isEmpty()) centred();
        // While the pin is covered, the map is re-centred and pinched to a scale of 2. This
        // happens at most 12 times, and only while the latitude span is wider than kNarrowestSpan;
        // the tap then goes to the pin whatever the outcome.
        constexpr int kPinchesAtMost = 12;
        for (int i = 0; i < kPinchesAtMost && driver_.scope().coveredBy(*pin) &&
                        map->region().span.latitudeDelta > platform::MapView::kNarrowestSpan;
             ++i) {
            centred();
            map->pinchTo(2);
        }
    }
    driver_.tap(pin);
}

void CommandRunner::pin(const Command& command) {
    // Only pins: a bubble's rows may show the same title.
    auto titled = [&](const std::string& title) {
        // Pins showing the title on screen come first. Only when none do are pin views searched by
        // their annotation's title through NameMatch::same.
        auto shown = driver_.findAll(platform::By::text(title).ofClass("MapAnnotationView"));
        if (!shown.empty()) return shown;
        // Pins off the region shown print too: a map pans to them.
        driver_.scope().walk([&](const std::shared_ptr<platform::View>& v) {
            if (v->isHidden() || v->alpha() < 0.01) return false;
            auto pinView = std::dynamic_pointer_cast<platform::MapAnnotationView>(v);
            if (pinView && pinView->annotation() &&
                platform::NameMatch::same(title, pinView->annotation()->title()))
                shown.push_back(v);
            // Returning !pinView keeps the walk from looking inside a pin view, so the rows of its
            // bubble are never counted.
            return !pinView;
        });
        return shown;
    };
    std::string title = command.target;
    bool picks = command.picks();
    // For pin 商户 2, the whole text 商户 2 is tried first as a title. If pins carry it, the number
    // belongs to the title and picks nothing; if not, the title is 商户 and 2 picks the second pin.
    auto pins = command.choice && !command.whole.empty() ? titled(command.whole) : decltype(titled(title)){};
    if (!pins.empty()) {
        title = command.whole;
        picks = false;
    } else {
        pins = titled(title);
    }
    const std::string named = "pin " + ViewNames::asWord(title);
    if (pins.empty()) throw CommandError(named + ": no pin on the map is titled \"" + title + "\"");
    // A pick within range, or a single pin with no pick, is tapped. An out-of-range pick, or
    // several pins with no pick, ends in an error listing each pin numbered from 1.
    if (picks && command.pick() < pins.size()) return tapPin(pins[command.pick()]);
    if (!picks && pins.size() == 1) return tapPin(pins.front());
    std::string list;
    for (size_t i = 0; i < pins.size(); ++i)
        list += "\n  " + named + " " + std::to_string(i + 1) + "    " +
                platform::ScreenText::lineOf(driver_.scope(), pins[i]);
    throw CommandError(named + ": " + std::to_string(pins.size()) + " pins are titled so; say which:" + list);
}

bool CommandRunner::closePresented() {
    auto scope = driver_.scope();
    auto top = scope.topPresentedController();
    // Only a presented screen that has a presenter is dismissed, and only while one window shows;
    // otherwise this gives false and back swipes instead.
    if (!top || !top->presentingViewController() || scope.windows().size() > 1) return false;
    // A presented screen with a navigation container of its own goes back in it.
    for (std::shared_ptr<platform::ViewController> c = scope.topNavigationController(); c; c = c->parentViewController())
        if (c == top) return false;
    // Dismissed with animation; true tells run that the back is done.
    top->dismissViewControllerAnimated(true);
    return true;
}

std::shared_ptr<platform::View> CommandRunner::rowNamed(const Command& command) const {
    std::shared_ptr<platform::View> cell;
    // Only a row named by text has a cell here: the first shown match that has a table cell above
    // it gives the nearest such cell. A row given by index path, or text shown outside any row,
    // gives null.
    if (!command.indexPath)
        for (const auto& v : driver_.findAll(platform::By::text(command.target)))
            for (auto up = v; up && !cell; up = up->superview())
                if (std::dynamic_pointer_cast<platform::TableViewCell>(up)) cell = up;
    return cell;
}

std::string CommandRunner::flipRowSwitch(const Command& command) {
    auto cell = rowNamed(command);
    if (!cell) return "";
    std::vector<std::shared_ptr<platform::View>> switches;
    driver_.scope().walk([&](const std::shared_ptr<platform::View>& v) {
        if (v->isHidden() || v->alpha() < 0.01) return false;
        if (std::dynamic_pointer_cast<platform::Switch>(v) && v->isDescendantOfView(cell.get())) switches.push_back(v);
        return true;
    });
    // Exactly one visible switch inside the row is touched. No row, or any other number of
    // switches, gives the empty string and touches nothing.
    if (switches.size() != 1) return "";
    driver_.touch(switches.front());
    return "row " + ViewNames::asWord(command.target) + ": the row takes no tap; its switch took it, now " +
           platform::ScreenText::lineOf(driver_.scope(), switches.front());
}

std::string CommandRunner::rowTookNothing(const Command& command) const {
    std::string named = "row " + (command.indexPath ? command.indexPath->description() : ViewNames::asWord(command.target));
    std::string text = named + ": the row took the tap and nothing changed";
    // Its buttons, each by a name the console takes.
    auto cell = rowNamed(command);
    if (!cell) return text;
    auto scope = driver_.scope();
    std::vector<std::string> taps;
    scope.walk([&](const std::shared_ptr<platform::View>& v) {
        if (v->isHidden() || v->alpha() < 0.01) return false;
        // Only buttons inside the row are named, and returning false leaves a button's own
        // subviews unvisited.
        if (!std::dynamic_pointer_cast<platform::Button>(v) || !v->isDescendantOfView(cell.get())) return true;
        // A button's name is its shown text, else its picture name; a button with neither is left
        // out.
        std::string name = platform::By::shownText(*v).value_or("");
        if (name.empty()) name = platform::PictureName::of(*v).value_or("");
        if (name.empty()) return false;
        bool offScreen = false;
        // The name is resolved as the console would resolve it. The button is listed only if it is
        // among the matches, with its position from 1 when there are several, so each listed
        // command reaches it: tap 编辑, tap btn_x.png 2.
        const auto all = ViewNames(driver_).matches(name, &offScreen);
        const auto at = std::find(all.begin(), all.end(), v);
        if (at == all.end()) return false;
        taps.push_back("tap " + ViewNames::asWord(name) + (all.size() > 1 ? " " + std::to_string(at - all.begin() + 1) : ""));
        return false;
    });
    if (taps.empty()) return text;
    // Plural only for more than one button: ; its buttons: tap A, tap B.
    text += "; its button" + std::string(taps.size() > 1 ? "s" : "") + ":";
    for (size_t i = 0; i < taps.size(); ++i) text += (i ? ", " : " ") + taps[i];
    return text;
}

std::string CommandRunner::shake() {
    // Motion goes to the first responder; the shake screen takes it while it shows.
    auto screen = std::dynamic_pointer_cast<ShakeMeViewController>(driver_.topScreen());
    // Only a ShakeMeViewController on top that is first responder feels the shake; otherwise the
    // message is returned, not thrown.
    if (!screen || !screen->isFirstResponder()) return "nothing on screen feels the shake";
    // A began and then an ended motion make one shake.
    screen->motionBegan(MotionSubtype::Shake);
    screen->motionEnded(MotionSubtype::Shake);
    return "";
}

std::string CommandRunner::savePicture(const Command& command) const {
    const auto shown = platform::ScreenPictures::list(driver_.scope());
    // N counts from 1 as the screen prints pictures; a missing index becomes 0 and is refused with
    // the count shown.
    const size_t nth = static_cast<size_t>(command.index.value_or(0));
    if (nth < 1 || nth > shown.size())
        throw CommandError("no picture " + std::to_string(nth) + " on the screen: it shows " +
                           std::to_string(shown.size()) + " picture(s)");
    const platform::Image& picture = *shown[nth - 1].picture;
    const std::vector<std::uint8_t> png = platform::pngData(picture);
    // An empty encoding means there are no pixels, and the file is not opened.
    if (png.empty()) throw CommandError("picture " + std::to_string(nth) + " has no pixels to write");
    std::ofstream file(command.target, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    file.close();
    // The stream is checked after close, so a failed flush also counts as a failed write.
    if (!file) throw CommandError("cannot write " + command.target);
    // A bundle picture has no pixels here: it is written blank, at its size.
    const std::string blank = picture.hasPixels() ? "" : ", blank: a bundle picture has no pixels here";
    // Without pixels, the size comes from points times scale: a 30 x 30 point picture at scale 2
    // reports 60x60.
    const int width = picture.hasPixels() ? picture.pixelWidth()
                                          : static_cast<int>(std::lround(picture.size().width * picture.scale()));
    const int height = picture.hasPixels() ? picture.pixelHeight()
                                           : static_cast<int>(std::lround(picture.size().height * picture.scale()));
    return "picture " + std::to_string(nth) + " (" + std::to_string(width) + "x" + std::to_string(height) +
           " pixels" + blank + ") written to " + command.target;
}

std::string CommandRunner::run(const Command& command) {
    auto& application = platform::Application::sharedApplication();
    switch (command.kind) {
        case Command::Kind::Tap:
            tap(command);
            return "";
        case Command::Kind::Pin:
            pin(command);
            return "";
        case Command::Kind::Type:
            // What the field held gives way to the text, as when a person selects it and types.
            if (!driver_.typeOver(field(command, "type", " " + ViewNames::asWord(command.text)),
                                  command.text))
                return "the field did not take all of the text";
            return "";
        case Command::Kind::Clear:
            driver_.clear(field(command, "clear"));
            return "";
        case Command::Kind::Return:
            driver_.pressReturn();
            return "";
        case Command::Kind::Shake:
            return shake();
        case Command::Kind::Row:
            if (!command.indexPath) {
                try {
                    // A row chosen by text: if the driver cannot choose it, the list is scrolled
                    // until a row shows the text and the choice is tried once more, a second
                    // failure throwing.
                    driver_.chooseRow(command.target);
                } catch (const platform::UiDriverError& error) {
                    // A row further down the list: looked for as a person scrolls.
                    if (!driver_.scrollToRowShowing(command.target)) {
                        // Under an alert no row takes a finger: say what does.
                        const std::string covered = ViewNames::coverNote();
                        // When nothing covers the screen, the driver's own error goes on
                        // unchanged.
                        if (covered.empty()) throw;
                        const std::string reason = error.what();
                        // Otherwise its text, cut before the "--- the screen showed ---" dump,
                        // gets the note on what covers the screen.
                        throw CommandError(reason.substr(0, reason.find("\n--- the screen showed ---")) + covered);
                    }
                    driver_.chooseRow(command.target);
                }
                return "";
            }
            {
                // A row chosen by index path: the list is picked first, then the row. A row past
                // the visible part is scrolled into view and tried once more.
                const auto list = table(command, "row");
                try {
                    driver_.chooseRow(list, *command.indexPath);
                } catch (const platform::UiDriverError&) {
                    // A row of the list past what shows: scrolled to, as a person would.
                    if (!driver_.scrollRowIntoView(list, *command.indexPath)) throw;
                    driver_.chooseRow(list, *command.indexPath);
                }
            }
            return "";
        case Command::Kind::Delete:
            if (command.indexPath) {
                driver_.deleteRow(table(command, "delete"), *command.indexPath);
            } else {
                driver_.deleteRow(command.target);
            }
            return "";
        case Command::Kind::Scroll:
            scroll(command);
            return "";
        case Command::Kind::Pinch: {
            char scale[32];
            // The scale printed with %g, as 0.5 or 2, is the tail the lookup gets.
            std::snprintf(scale, sizeof scale, " %g", command.x);
            driver_.pinch(ViewNames(driver_).find(command, "pinch", ViewNames::Want::Touch, scale).view, command.x);
            return "";
        }
        case Command::Kind::Back:
            // A presented screen is closed first. Otherwise a swipe back must change the screen,
            // or the command fails.
            if (closePresented()) return "";
            if (!driver_.swipeBack()) throw CommandError("swipe back: the screen did not go back");
            return "";
        case Command::Kind::Tab:
            // When the tabs are out of reach, WayBack's note on how to get back to them is thrown
            // instead of choosing a tab.
            if (const std::string way = WayBack::toTabs(driver_.scope()); !way.empty())
                throw CommandError(
                    "tab " +
                    (command.index ? std::to_string(*command.index) : ViewNames::asWord(command.target)) +
                    ": " + way);
            if (command.index) {
                driver_.chooseTab(*command.index);
            } else {
                driver_.chooseTab(command.target);
            }
            return "";
        case Command::Kind::Answer:
            if (command.index) {
                driver_.tapAlertButton(*command.index);
            } else {
                driver_.tapAlertButton(command.target);
            }
            return "";
        case Command::Kind::Wait:
            // The console's loop runs for the given seconds before the next command.
            loop_.runFor(command.x);
            return "";
        case Command::Kind::Location: {
            // The world passes the fix on and returns how many location managers were updating,
            // which the message reports.
            const size_t told = world_.moveTo(command.x, command.y);
            char text[96];
            std::snprintf(text, sizeof text,
                          "position %.6f, %.6f, told to %zu location manager(s) updating now", command.x,
                          command.y, told);
            return text;
        }
        case Command::Kind::Push:
            // The user taps the push: the application comes back from the background with it.
            application.enterBackground();
            application.enterForeground();
            // The push is delivered after foreground and before active, and the main loop is
            // pumped so what it starts has run by the time the application is active.
            platform::PushKit::shared().deliverRemoteNotification(platform::Json::parse(command.target));
            platform::RunLoop::main().pump();
            application.becomeActive();
            return "";
        case Command::Kind::Link:
            if (!application.openIncomingURL(command.target)) return "the application did not take the link";
            return "";
        case Command::Kind::Pay: {
            std::optional<std::string> tradeNo;
            // The first start in the kit's list that has no result is the payment under way, and
            // its trade number is what the world settles.
            for (const auto& start : platform::CardPayment::shared().starts())
                if (!start.result) {
                    tradeNo = start.tradeNo;
                    break;
                }
            if (!tradeNo) throw CommandError("nothing is waiting for a payment result");
            // A settle the platform refuses is a failed payment, never one shown as paid.
            if (command.target == platform::CardPayment::kSuccess && !world_.settleCardTrade(*tradeNo)) {
                platform::CardPayment::shared().answerNext(platform::CardPayment::kFail);
                return "the platform refused to settle trade " + *tradeNo + ": the card payment failed";
            }
            // Any other answer, or a success the world settled, goes to the kit as typed.
            platform::CardPayment::shared().answerNext(command.target);
            return "";
        }
        case Command::Kind::Share: {
            auto& kit = platform::ShareKit::shared();
            const auto posts = kit.posts();
            // The first post without a response code is the one answered and described.
            // answerNextPost refusing is reported the same as there being no open post.
            auto open = std::find_if(posts.begin(), posts.end(), [](const auto& post) { return !post.responseCode; });
            if (open == posts.end() || !kit.answerNextPost(shareCode(command.target)))
                throw CommandError("nothing is waiting for a share result");
            return OutsideSteps::describePost(*open) + " was answered " + command.target;
        }
        case Command::Kind::Photo: {
            std::vector<std::shared_ptr<platform::Image>> files;
            // Files are read before any picker is touched, so a bad path changes nothing.
            if (command.target == "file") files = picturesFromFiles(command.text);
            // An open album picker is served before an image picker. cancel backs out, no files
            // hand it one filled 640 x 480 picture, and more files than its maximum are refused.
            if (auto albums = platform::AssetsPickerController::openPickers(); !albums.empty()) {
                auto album = albums.front();
                if (command.target == "cancel") {
                    album->cancel();
                } else if (files.empty()) {
                    album->finishPicking({platform::Image::filled({640, 480}, platform::Color::rgb255(90, 140, 200))});
                } else if (!album->finishPicking(files)) {
                    throw CommandError("the album takes at most " +
                                       std::to_string(album->maximumNumberOfSelection()) + " photos");
                }
                return "";
            }
            // An image picker takes at most one picture: the file, a cancel, or the same filled
            // 640 x 480 picture.
            auto pickers = platform::ImagePickerController::openPickers();
            if (pickers.empty()) throw CommandError("no photo picker is open");
            if (files.size() > 1) throw CommandError("the camera takes one picture");
            if (!files.empty()) {
                pickers.front()->finishPickingMedia({"public.image", files.front(), nullptr});
            } else if (command.target == "cancel") {
                pickers.front()->cancel();
            } else {
                pickers.front()->finishPickingMedia(
                    {"public.image", platform::Image::filled({640, 480}, platform::Color::rgb255(90, 140, 200)),
                     nullptr});
            }
            return "";
        }
        case Command::Kind::Sms: {
            auto composers = platform::MessageComposeViewController::openComposers();
            if (composers.empty()) throw CommandError("no text message is being written");
            using Result = platform::MessageComposeResult;
            // sent and fail map to their results; every other word, which here can only be cancel,
            // cancels.
            composers.front()->finish(command.target == "sent"   ? Result::Sent
                                      : command.target == "fail" ? Result::Failed
                                                                 : Result::Cancelled);
            return "";
        }
        case Command::Kind::ShareSheet: {
            using Platform = platform::SharePlatform;
            // moments, the last word the parser lets through, takes the final branch.
            const Platform chosen = command.target == "weibo"    ? Platform::MicroBlog
                                    : command.target == "tweibo" ? Platform::SecondMicroBlog
                                    : command.target == "friend" ? Platform::ChatSession
                                                                 : Platform::ChatTimeline;
            if (!platform::ShareKit::shared().chooseOnLastSheet(chosen))
                throw CommandError("no share sheet offers that platform");
            return "";
        }
        case Command::Kind::Camera: {
            // The camera must be running, and the file readable, before it is fed.
            if (platform::CaptureSession::runningSessions().empty()) throw CommandError("the camera is not running");
            if (!std::ifstream(command.target, std::ios::binary)) throw CommandError("cannot read " + command.target);
            platform::CaptureSession::feedPictureFile(command.target);
            // The codes are read in the background; the screen settles once they are delivered.
            platform::SerialQueue::waitUntilSharedIdle();
            return "";
        }
        case Command::Kind::Page:
            // An empty target lists the page's links and forms.
            return PageLinks::run(driver_, command.target);
        case Command::Kind::SavePicture:
            return savePicture(command);
        case Command::Kind::Screen:
        case Command::Kind::Help:
        case Command::Kind::Quit:
            // These fall through to the throw below; the console handles them without the runner.
            break;
    }
    throw CommandError("the console carries out this command itself");
}

}  // namespace quorvi
