#pragma once

#include <string>
#include <string_view>

namespace platform {

// How a person reads a name on the screen: white space does not count (a run of spaces reads as
// one, and "我的" names the tab "我 的"), so a name is found however its spaces were typed. A name
// as typed, spaces and all, still comes first where both show. The console's reading; a test
// names a text exactly as it shows.
class NameMatch {
  public:
    enum class Fit { None, Folded, Exact };

    // The name without its white space (spaces, tabs, line ends, no-break and ideographic spaces).
    static std::string folded(std::string_view name);
    static Fit fit(std::string_view typed, std::string_view shown);
    static bool same(std::string_view typed, std::string_view shown) {
        return fit(typed, shown) != Fit::None;
    }
    // Whether the shown text holds the typed part, white space apart.
    static Fit fitWithin(std::string_view part, std::string_view shown);
};

}  // namespace platform
