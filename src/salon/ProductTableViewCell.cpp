/*
 * A product row for the salon booking screen. The layout below builds its views, and bindings()
 * ties them to the members by name. setInfo fills them from one record. The choice mark is the
 * alpha of choseIcon, which isMarked reads and setMarked writes. The owning screen toggles the
 * mark on a tap and reads info back from the row.
 */
#include "salon/ProductTableViewCell.h"

#include "model/PayMoney.h"
#include "model/ReserveProductInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

ProductTableViewCell::ProductTableViewCell() : TableViewCell(TableViewCellStyle::Default, kIdentifier) {}

// These names are the ones the layout below gives its views.
void ProductTableViewCell::bindings(LayoutBindings& b) {
    using S = ProductTableViewCell;
    b.outlet("icon", &S::icon)
        .outlet("choseIcon", &S::choseIcon)
        .outlet("title", &S::title)
        .outlet("detail", &S::detail)
        .outlet("priceNow", &S::priceNow)
        .outlet("priceOld", &S::priceOld)
        .outlet("line", &S::line);
}

std::string ProductTableViewCell::wholeYuanText(float price) {
    // Whole yuan of the exact fen, so 38.5 reads 38 and a float just under a yuan stays put.
    return std::to_string(PayMoney::fenOf(price) / 100) + "元";
}

void ProductTableViewCell::setInfo(std::shared_ptr<ReserveProductInfo> record) {
    info = std::move(record);
    // A null record blanks both prices and the title instead of failing.
    priceNow->setText(info ? wholeYuanText(info->priceNow) : "");
    priceOld->setText(info ? wholeYuanText(info->priceOld) : "");
    title->setText(info ? info->productName.value_or("") : "");
    // The placeholder is set first. A record with no picture URL, or an empty one, shows it, and
    // the loader replaces it only for a usable URL.
    icon->setImage(Image::named("mine_pic_bg.png"));
    if (info && info->iconURLstr && !info->iconURLstr->empty())
        WebImageLoader::shared().setImageWithURL(icon, *info->iconURLstr);
    // Every fill starts unmarked, whatever the row showed before.
    setMarked(false);
}

bool ProductTableViewCell::isMarked() const {
    // Any alpha above zero counts as marked, not only 1.
    return choseIcon->alpha() > 0;
}

void ProductTableViewCell::setMarked(bool marked) {
    choseIcon->setAlpha(marked ? 1 : 0);
}

// Picture left; name, summary and the two prices beside it; the mark at the bottom right over a
// separator line.
PLATFORM_LAYOUT(void, "ProductTableViewCell", b) {
    auto cell = b.top(std::make_shared<ProductTableViewCell>());
    cell->setFrame(Rect{0, 0, ProductTableViewCell::kRowWidth, ProductTableViewCell::kRowHeight});
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(std::make_shared<ImageView>(Rect{8, 10, 80, 80}), "icon");
    layout.add(CellLayout::label(Rect{96, 8, 140, 20}, 14, Color::black()), "title");
    auto summary = layout.add(CellLayout::label(Rect{96, 28, 140, 16}, 11, grey), "detail");
    // A fixed summary; setInfo never changes detail.
    summary->setText("洗剪吹造型");
    layout.add(CellLayout::label(Rect{96, 50, 70, 20}, 14, Color::rgb255(253, 98, 42)), "priceNow");
    layout.add(CellLayout::label(Rect{170, 50, 60, 20}, 12, grey), "priceOld");
    auto mark = layout.add(std::make_shared<ImageView>(Rect{215, 70, 22, 22}), "choseIcon");
    mark->setImage(Image::named("reserve_chose_mark"));
    // Hidden from the start, as setMarked(false) would leave it.
    mark->setAlpha(0);
    auto separator = layout.add(std::make_shared<ImageView>(Rect{0, 99, ProductTableViewCell::kRowWidth, 1}), "line");
    separator->setImage(Image::named("partner_detail_dividingline.png"));
}

}  // namespace quorvi
