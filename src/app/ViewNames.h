#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class UiDriver;
class View;
}  // namespace platform

namespace quorvi {

struct Command;

// The view a console name means, from what the screen printed: what shows the name (a text, a
// placeholder, a picture's name), else the outlet, identifier ("#id"), class or kind ("button",
// "field", "row"...) of that name. What shows counts first; when nothing does, what lies in a
// list or scroll view past its visible part (a person scrolls to it). When several match, the
// command's choice picks one, else the error lists them as the console takes them.
class ViewNames {
  public:
    // What a command looks for.
    enum class Want { Touch, TextInput, ScrollView };

    struct Found {
        std::shared_ptr<platform::View> view;
        // It shows only once scrolled to.
        bool offScreen = false;
    };

    explicit ViewNames(platform::UiDriver& driver) : driver_(driver) {}

    // The one view the command names. `verb` starts the messages ("tap", "type"); `tail` ends
    // each way of choosing they offer (" TEXT" for type). Throws CommandError.
    Found find(const Command& command, const std::string& verb, Want want, const std::string& tail = "") const;

    // Every view the name reaches, in screen order; `offScreen` tells whether they show only
    // once scrolled to.
    std::vector<std::shared_ptr<platform::View>> matches(const std::string& name, bool* offScreen) const;

    // The name as a command takes it: quoted when it has spaces or quotes.
    static std::string asWord(const std::string& name);

    // The alert or action sheet that takes every touch, as an error names it: `name` (the alert
    // "…" ("message")) and the `answers` that close it (answer A or answer B); both empty when
    // none shows.
    struct Popup {
        std::string name;
        std::string answers;
    };
    static Popup popup();

    // "; the alert "…" covers the screen: answer A or answer B" while an alert or action sheet
    // takes every touch, the end of an error; empty when none shows.
    static std::string coverNote();

  private:
    // Why a person sees no view of the name, as the end of an error: what covers the screen (an
    // alert or sheet, with the answers it takes), else the way to scroll when a list on screen
    // holds it past what shows; empty when neither.
    std::string whyNotFound(const std::string& name) const;
    std::vector<std::shared_ptr<platform::View>> ofWay(
        const std::function<bool(const platform::View&)>& matches) const;

    platform::UiDriver& driver_;
};

}  // namespace quorvi
