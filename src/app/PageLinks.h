#pragma once

#include <string>
#include <vector>

namespace platform {
class UiDriver;
class WebView;
}  // namespace platform

namespace quorvi {

// The links of the page a web view on screen shows, as a person reads them, and following one by
// its number or its text: the finger on the link, which the screen may take over.
class PageLinks {
  public:
    struct Link {
        std::string address;
        std::string text;
    };

    // The <a href> links of the HTML in order, entities in the address and the text read, tags in
    // the text dropped, white space collapsed.
    static std::vector<Link> linksOf(const std::string& html);
    // "" lists the links of the shown page ("1 text -> address" a line); a number (from 1) or a
    // text (whole, else the one link containing it) follows that link. Throws CommandError when
    // no web view is on screen or no single link matches.
    static std::string run(platform::UiDriver& driver, const std::string& which);
};

}  // namespace quorvi
