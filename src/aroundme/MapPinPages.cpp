/*
 * Splits a map screen's rows into pages of ten pins. show finds the page's row range; when that
 * range lies past the rows held, it asks Rows::load for the page, and otherwise it swaps the map's
 * pins and sets the page bar. moreAfter tells whether pages follow an answer, and rangeText gives
 * the bar's text.
 */
#include "aroundme/MapPinPages.h"

#include <algorithm>

#include "aroundme/BaseMapViewController.h"
#include "aroundme/TTAnnotation.h"
#include "model/RecordReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace quorvi {

bool MapPinPages::show(BaseMapViewController& map, int page, const Rows& rows) {
    // Page 2 starts at row 10. If 15 rows are held, it shows rows 10 to 14 and the text "第11-15家".
    // Page 3 starts at 20, which is not held, so it is loaded if more are to come. Page 0 is
    // refused without loading.
    const size_t first = static_cast<size_t>(std::max(0, page - 1) * kPinsPerPage);
    if (page < 1 || first >= rows.held) {
        if (page >= 1 && rows.hasMore && rows.load) rows.load(page);
        return false;
    }
    map.currentPage = page;
    map.clearPagePins();
    const size_t last = std::min(rows.held, first + kPinsPerPage);
    for (size_t i = first; i < last; ++i) {
        if (auto pin = rows.pinAt ? rows.pinAt(i) : nullptr) map.annotations.push_back(pin);
    }
    map.mapViewAutoFit(map.annotations);
    map.addPagePins();
    if (map.previousButton) map.previousButton->setHidden(page == 1);
    // Next stays shown while rows past this page are held or the server has more.
    if (map.nextButton) map.nextButton->setHidden(!(last < rows.held || rows.hasMore));
    if (map.pageLabel) map.pageLabel->setText(rangeText(first + 1, last));
    return true;
}

bool MapPinPages::moreAfter(const platform::Json& answer, size_t before, size_t after) {
    return after != before && readBool(answer, "hasmore");
}

std::string MapPinPages::rangeText(size_t first, size_t last) {
    return "第" + std::to_string(first) + "-" + std::to_string(last) + "家";
}

}  // namespace quorvi
