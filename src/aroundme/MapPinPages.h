#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

class BaseMapViewController;
class TTAnnotation;

// The pages of a map screen's pins: ten rows a page in the order they are held, the page bar's
// range and buttons, and a page past the rows held asked for while more are to come.
class MapPinPages {
  public:
    static constexpr int kPinsPerPage = 10;

    // What a screen holds: how many rows, the pin of one (none for a row without a position, which
    // keeps its place on the page), whether the server has more, and the ask for a page past them.
    struct Rows {
        size_t held = 0;
        bool hasMore = false;
        std::function<std::shared_ptr<TTAnnotation>(size_t row)> pinAt;
        std::function<void(int page)> load;
    };

    // Puts the pins of `page` on the map in place of the page before, fits the map to them and
    // sets the bar. A page not held is asked for while more are to come; false then.
    static bool show(BaseMapViewController& map, int page, const Rows& rows);
    // Whether pages follow an accepted answer that took the rows held from `before` to `after`: a
    // page that brings nothing new is the last, whatever it says of more.
    static bool moreAfter(const platform::Json& answer, size_t before, size_t after);
    // The bar's text for rows first to last, counted from one: "第11-15家".
    static std::string rangeText(size_t first, size_t last);
};

}  // namespace quorvi
