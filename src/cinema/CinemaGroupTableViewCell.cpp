/*
 * Fills and lays out one group-ticket row. The layout block creates the picture, labels and bottom
 * line, registering each under an outlet name that bindings connects to the members. configCell
 * writes the product's name and prices, and passes the points text to CinemaRowLayout together
 * with whether it reads as nonzero. Finally it has the name fitted to kNameWidth.
 */
#include "cinema/CinemaGroupTableViewCell.h"

#include "cinema/CinemaRowLayout.h"
#include "model/FilmProduct.h"
#include "model/RecordReader.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void CinemaGroupTableViewCell::bindings(LayoutBindings& b) {
    using C = CinemaGroupTableViewCell;
    // These names must match the ones given to layout.add in the layout block.
    b.outlet("posterImageView", &C::posterImageView)
        .outlet("productLabel", &C::productLabel)
        .outlet("priceLabel", &C::priceLabel)
        .outlet("orginLabel", &C::orginLabel)
        .outlet("orLabel", &C::orLabel)
        .outlet("jifenLabel", &C::jifenLabel)
        .outlet("saledLabel", &C::saledLabel)
        .outlet("lowerImageView", &C::lowerImageView);
}

void CinemaGroupTableViewCell::configCell(const std::shared_ptr<FilmProduct>& product) {
    // A null product leaves a reused cell showing its previous product.
    if (!product) return;
    productLabel->setText(product->productname.value_or(""));
    priceLabel->setText(product->onlineprice.value_or("") + "元");
    orginLabel->setText(product->primeprice.value_or("") + "元");
    const std::string points = product->point.value_or("");
    CinemaRowLayout::fillPoints(*orLabel, *jifenLabel, intValueOfText(points) != 0, points);
    // The name is fitted only after its new text is set, so the fit works on this product's name.
    CinemaRowLayout::fitName(*productLabel, kNameWidth);
}

// Picture left; name, prices and the points price beside it.
PLATFORM_LAYOUT(void, "CinemaGroupTableViewCell", b) {
    auto cell = b.top(std::make_shared<CinemaGroupTableViewCell>());
    // The row is 80 high; the gray line at y 79, 1 high, fills its bottom point row.
    cell->setFrame(Rect{0, 0, 320, 80});
    cell->setReuseIdentifier(CinemaGroupTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(std::make_shared<ImageView>(Rect{10, 10, 80, 60}), "posterImageView");
    // The 180 width here is the same width configCell fits the name to through kNameWidth.
    auto name = CellLayout::label(Rect{100, 8, 180, 22}, 16, Color::black());
    name->setFont(Font::boldSystemFont(16));
    layout.add(name, "productLabel");
    layout.add(CellLayout::label(Rect{100, 40, 60, 20}, 15, Color::orange()), "priceLabel");
    layout.add(CellLayout::label(Rect{160, 40, 60, 20}, 12, grey), "orginLabel");
    // The fixed "或" stands between the undiscounted price and the points price.
    auto word = CellLayout::label(Rect{215, 40, 14, 20}, 12, grey);
    word->setText("或");
    layout.add(word, "orLabel");
    layout.add(CellLayout::label(Rect{232, 40, 70, 20}, 12, Color::orange()), "jifenLabel");
    layout.add(CellLayout::label(Rect{240, 60, 70, 16}, 11, grey), "saledLabel");
    auto lower = std::make_shared<ImageView>(Rect{0, 79, 320, 1});
    lower->setImage(Image::named("line_gray.png"));
    layout.add(lower, "lowerImageView");
}

}  // namespace quorvi
