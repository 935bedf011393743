/*
 * Builds each row of the cinema page's four tables from a reused or newly loaded cell and the
 * records the screen passes in. Each call resets what a previous use of the cell could have left:
 * the expand text, the hidden ticket parts, a showtime's path and its delegate.
 * CinemaViewController calls these from its data-source methods.
 */
#include "cinema/CinemaRows.h"

#include "cinema/CinemaGroupTableViewCell.h"
#include "cinema/CinemaHeaderTableViewCell.h"
#include "cinema/CinemaLayout.h"
#include "cinema/CinemaRowLayout.h"
#include "cinema/CinemaTicketsTableViewCell.h"
#include "cinema/CinemaViewController.h"
#include "model/FilmProduct.h"
#include "model/PartnerDetail.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<CinemaHeaderTableViewCell> CinemaRows::headerRow(
    TableView& table, const std::shared_ptr<MoviesPartnerList>& cinema,
    const std::shared_ptr<PartnerDetail>& detail) {
    auto cell =
        CinemaRowLayout::reusedCell<CinemaHeaderTableViewCell>(table, CinemaHeaderTableViewCell::kIdentifier);
    cell->configCell(cinema);
    // Replaces the address that configCell took from the list with the detail's address; until the
    // detail loads, the label is empty.
    cell->placeLabel->setText(detail ? detail->address.value_or("") : "");
    return cell;
}

std::shared_ptr<CinemaGroupTableViewCell> CinemaRows::groupRow(TableView& table, bool expand,
                                                               const std::shared_ptr<FilmProduct>& product) {
    auto cell =
        CinemaRowLayout::reusedCell<CinemaGroupTableViewCell>(table, CinemaGroupTableViewCell::kIdentifier);
    // A ticket row clears the text, so a cell reused from the expand row does not show it over the
    // ticket.
    cell->textLabel()->setText(expand ? CinemaViewController::kExpandRow : "");
    cell->orLabel->setHidden(expand);
    cell->lowerImageView->setHidden(expand);
    for (auto* label : {&cell->productLabel, &cell->priceLabel, &cell->orginLabel, &cell->jifenLabel})
        (*label)->setHidden(expand);
    cell->posterImageView->setHidden(expand);
    if (!expand && product) {
        // The poster URL is requested on every fill, because a reused cell may have shown another
        // product.
        WebImageLoader::shared().setImageWithURL(cell->posterImageView, product->imageurl.value_or(""));
        cell->configCell(product);
    }
    return cell;
}

std::shared_ptr<CinemaTicketsTableViewCell> CinemaRows::showtimeRow(
    TableView& table, const std::shared_ptr<PlayInfo>& play, const IndexPath& path,
    const std::shared_ptr<CinemaTicketsTableViewCellDelegate>& delegate) {
    auto cell = CinemaRowLayout::reusedCell<CinemaTicketsTableViewCell>(
        table, CinemaTicketsTableViewCell::kIdentifier);
    if (play) cell->configCell(play);
    // These are set on every fill, so a reused row reports its current row and screen when its
    // button is tapped.
    cell->path = path;
    cell->delegate = delegate;
    return cell;
}

std::shared_ptr<View> CinemaRows::groupHeader() {
    // A new view is made on each call, 20 points tall to match the header height the screen
    // reports for the group table.
    auto header = std::make_shared<View>(Rect{0, 0, 320, CinemaLayout::kGroupHeader});
    header->setBackgroundColor(Color::white());
    auto label = std::make_shared<Label>(Rect{15, 0, 320, CinemaLayout::kGroupHeader});
    label->setBackgroundColor(Color::white());
    label->setText("团购购票");
    header->addSubview(label);
    return header;
}

}  // namespace quorvi
