/*
 * Draws one bookable service as a table row. Its select button and a highlighted background both
 * follow the record's mark. The layout function builds the cell and its views, and the bindings
 * attach them to the outlets and send the button's tap to selectAction. setInfo fills the row from
 * a record: getClearName trims the name and priceText formats the price. selectAction toggles the
 * mark on the button, the record and the background in that order, then tells the delegate if it
 * still exists.
 */
#include "salon/SelfserverProductCell.h"

#include <cmath>
#include <cstdio>

#include "model/ReserveProductInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "salon/UIButtonNoHight.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

SelfserverProductCell::SelfserverProductCell() : TableViewCell(TableViewCellStyle::Default, kIdentifier) {}

void SelfserverProductCell::bindings(LayoutBindings& b) {
    using S = SelfserverProductCell;
    b.outlet("icon", &S::icon)
        .outlet("name", &S::name)
        .outlet("detail", &S::detail)
        .outlet("priceLabel", &S::priceLabel)
        .outlet("selledLabel", &S::selledLabel)
        .outlet("bgImageView", &S::bgImageView)
        .outlet("selectBtn", &S::selectBtn)
        .action("selectAction:", &S::selectAction);
}

std::string SelfserverProductCell::getClearName(const std::string& text) {
    static const std::string kClose = "】";
    const size_t at = text.find(kClose);
    // For example, "【X】cut" gives "cut". The cut uses the byte size of the multibyte bracket, so
    // all of it is dropped. Text without the bracket comes back unchanged.
    return at == std::string::npos ? text : text.substr(at + kClose.size());
}

std::string SelfserverProductCell::priceText(float price) {
    char text[48];
    // The test compares exactly with floor: 38.0 prints as 38, while 38.5 or even 38.001 takes the
    // two-decimal form, 38.50 or 38.00.
    if (std::floor(price) == price)
        std::snprintf(text, sizeof text, "价格:%d元", static_cast<int>(price));
    else
        std::snprintf(text, sizeof text, "价格:%.2f元", static_cast<double>(price));
    return text;
}

void SelfserverProductCell::setInfo(std::shared_ptr<ReserveProductInfo> record) {
    info = std::move(record);
    if (!info) return;
    detail->setText(info->detail.value_or(""));
    priceLabel->setText(priceText(info->priceNow));
    // This setInfo always empties the sold label, so a reused row never keeps an earlier text
    // there.
    selledLabel->setText("");
    icon->setImage(Image::named("mine_pic_bg.png"));
    if (info->iconURLstr && !info->iconURLstr->empty())
        WebImageLoader::shared().setImageWithURL(icon, *info->iconURLstr);
    // The name is trimmed with getClearName, so a tagged product name shows only the part after
    // the closing bracket.
    name->setText(getClearName(info->productName.value_or("")));
    selectBtn->setSelected(info->isSelected != 0);
    // The background reads the button state set just above, so only a marked row shows the
    // highlight.
    bgImageView->setHidden(!selectBtn->isSelected());
}

void SelfserverProductCell::selectAction(Button&) {
    selectBtn->setSelected(!selectBtn->isSelected());
    if (info) info->isSelected = selectBtn->isSelected() ? 1 : 0;
    // This follows the same order as setInfo: the background always reads the button after the
    // button has changed.
    bgImageView->setHidden(!selectBtn->isSelected());
    if (auto listener = delegate.lock()) listener->selfserverProductCellCellSelectProduct(*this);
}

// The marked background under everything; picture left, name, summary and price, select button right.
PLATFORM_LAYOUT(void, "SelfserverProductCell", b) {
    auto cell = b.top(std::make_shared<SelfserverProductCell>());
    cell->setFrame(Rect{0, 0, 320, SelfserverProductCell::kRowHeight});
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    CellLayout layout(b, cell);
    // Added first so it lies beneath every other view; it starts hidden and is shown only for a
    // marked row.
    auto marked = layout.add(std::make_shared<ImageView>(Rect{0, 0, 320, 100}), "bgImageView");
    marked->setImage(Image::named("selfsever_cell_selected_bg"));
    marked->setHidden(true);
    layout.add(std::make_shared<ImageView>(Rect{10, 10, 80, 80}), "icon");
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(CellLayout::label(Rect{100, 10, 160, 20}, 15, Color::black()), "name");
    auto summary = layout.add(CellLayout::label(Rect{100, 34, 160, 34}, 12, grey), "detail");
    // Two lines fit the summary's 34-point-high frame.
    summary->setNumberOfLines(2);
    layout.add(CellLayout::label(Rect{100, 70, 120, 20}, 13, Color::rgb255(253, 98, 42)), "priceLabel");
    layout.add(CellLayout::label(Rect{220, 70, 60, 20}, 11, grey), "selledLabel");
    auto select = layout.add(std::make_shared<UIButtonNoHight>(Rect{270, 30, 40, 40}), "selectBtn");
    // Unlike the stylist row, the button's pictures are set here unstretched, with no
    // awakeFromLayout step.
    select->setBackgroundImage(Image::named("selfsever_unselected"), ControlState::Normal);
    select->setBackgroundImage(Image::named("selfsever_selected"), ControlState::Selected);
    b.action(cell, select, "selectAction:");
}

}  // namespace quorvi
