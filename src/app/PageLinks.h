#pragma once

#include <string>
#include <vector>

namespace platform {
class UiDriver;
class WebView;
}  // namespace platform

namespace quorvi {

// The links and forms of the page a web view on screen shows, as a person reads them: following a
// link by its number or its text (the finger on the link, which the screen may take over), typing
// into a form's field named by its label or name, and sending the form with one of its buttons.
class PageLinks {
  public:
    struct Link {
        std::string address;
        std::string text;
    };

    // The <a href> links of the HTML in order, entities in the address and the text read, tags in
    // the text dropped, white space collapsed.
    static std::vector<Link> linksOf(const std::string& html);
    // "" lists the links of the shown page ("1 text -> address" a line) and its forms (their
    // fields with label, name and value, and buttons); a page of many links (a seat map) prints
    // a line a block instead, runs of alike links as their first and last, and "links" lists
    // every link; a number (from 1) or a text (whole, else
    // the one link containing it) follows that link; "fill FIELD TEXT" types into a field (its
    // label or name, quoted when it holds a space); "submit [BUTTON]" sends the form with that
    // button (its title or name; none: the only form, by its first button). Throws CommandError
    // when no web view is on screen or nothing single matches.
    static std::string run(platform::UiDriver& driver, const std::string& which);
};

}  // namespace quorvi
