/*
 * Lays out the travel row in code and fills it from a TravelInfo. initCellData first checks the
 * products, the index path and the cell. It then sets each bound label, loads the picture by URL
 * and widens the strike-through line to fit the regular price. The line sits at y 77, inside the
 * 70 to 85 band of the regular price label.
 */
#include "merchants/TravelCell.h"

#include <string>

#include "model/TravelInfo.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/PriceFormatter.h"

using namespace platform;

namespace quorvi {

namespace {

std::string trimSpacesAndTabs(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Empty or all-blank text gives an empty string; only spaces and tabs are trimmed, so newlines
    // stay.
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

void TravelCell::bindings(LayoutBindings& b) {
    b.outlet("gImageView", &TravelCell::gImageView)
        .outlet("titleLabel", &TravelCell::titleLabel)
        .outlet("personNumberLabel", &TravelCell::personNumberLabel)
        .outlet("memberPriceLabel", &TravelCell::memberPriceLabel)
        .outlet("priceLabel", &TravelCell::priceLabel)
        .outlet("priceLineImageView", &TravelCell::priceLineImageView);
}

std::shared_ptr<TravelCell> TravelCell::initCellData(const std::vector<std::shared_ptr<TravelInfo>>& products,
                                                     const std::optional<IndexPath>& indexPath,
                                                     const std::shared_ptr<TravelCell>& cell) {
    // Any missing input gives null rather than a half-filled cell, and so does a negative row or a
    // row at or past the end of the products.
    if (products.empty() || !indexPath || !cell) return nullptr;
    if (indexPath->row < 0 || static_cast<size_t>(indexPath->row) >= products.size()) return nullptr;
    const auto& travel = products[static_cast<size_t>(indexPath->row)];
    if (!travel) return nullptr;

    // Each outlet is checked, so a cell with one of them unbound still gets the others filled.
    if (cell->memberPriceLabel) cell->memberPriceLabel->setText(PriceFormatter::priceFormatter(travel->salePrice));
    if (cell->personNumberLabel) cell->personNumberLabel->setText(std::to_string(travel->orderNumber) + "人");
    if (cell->titleLabel) cell->titleLabel->setText(trimSpacesAndTabs(travel->summary.value_or("")));
    // A missing URL reaches the loader as an empty string.
    if (cell->gImageView) WebImageLoader::shared().setImageWithURL(cell->gImageView, travel->iconurl.value_or(""));
    const std::string regular = PriceFormatter::priceFormatter(travel->primePrice);
    if (cell->priceLabel) cell->priceLabel->setText(regular);
    // The strike-through line grows with the regular price's text.
    if (cell->priceLineImageView)
        cell->priceLineImageView->setFrame(Rect{200, 77, 5.0 * static_cast<double>(Utf16::length(regular)) + 15, 1});
    return cell;
}

PLATFORM_LAYOUT(void, "TravelCell", b) {
    auto cell = b.top(std::make_shared<TravelCell>());
    // The height of 101 matches kRowHeight in the travel list.
    cell->setFrame(Rect{0, 0, 320, 101});
    cell->setReuseIdentifier(TravelCell::kIdentifier);
    // add puts a view into the content view and binds it to the named outlet in one step; label
    // makes a label with the given font size and colour.
    auto add = [&](const std::shared_ptr<View>& view, const char* outlet) {
        cell->contentView()->addSubview(view);
        b.outlet(cell, outlet, view);
    };
    auto label = [](Rect frame, double size, Color color) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        made->setTextColor(color);
        return made;
    };
    const Color grey = Color::rgb255(128, 128, 128);

    add(std::make_shared<ImageView>(Rect{10, 10, 110, 81}), "gImageView");
    auto title = label(Rect{130, 10, 180, 50}, 14, Color::black());
    title->setNumberOfLines(2);
    add(title, "titleLabel");
    add(label(Rect{130, 68, 65, 20}, 16, Color::rgb255(253, 98, 42)), "memberPriceLabel");
    add(label(Rect{200, 70, 60, 15}, 11, grey), "priceLabel");
    // The starting width of 30 is replaced by initCellData once the price is known.
    auto strike = std::make_shared<ImageView>(Rect{200, 77, 30, 1});
    strike->setBackgroundColor(grey);
    add(strike, "priceLineImageView");
    add(label(Rect{260, 70, 50, 15}, 11, grey), "personNumberLabel");
}

}  // namespace quorvi
