/*
 * Shows one reserve product as a table row, with a picture, name, detail and current price.
 * `bindings` maps the layout's outlet names to the cell's fields, and the layout builds those
 * views in code.
 */
#include "checkout/HairProductTableViewCell.h"

#include <cstdio>

#include "model/ReserveProductInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void HairProductTableViewCell::bindings(LayoutBindings& b) {
    b.outlet("icon", &HairProductTableViewCell::icon)
        .outlet("title", &HairProductTableViewCell::title)
        .outlet("detail", &HairProductTableViewCell::detail)
        .outlet("priceNow", &HairProductTableViewCell::priceNow)
        .outlet("priceOld", &HairProductTableViewCell::priceOld)
        .outlet("line", &HairProductTableViewCell::line);
}

// A null record is stored and the views keep their previous content.
void HairProductTableViewCell::setInfo(std::shared_ptr<ReserveProductInfo> record) {
    info = std::move(record);
    if (!info) return;
    // The placeholder is set before any download, so a reused cell never shows the last row's
    // picture, and rows without a URL keep it.
    icon->setImage(Image::named("list_default_pic"));
    if (info->iconURLstr && !info->iconURLstr->empty())
        WebImageLoader::shared().setImageWithURL(icon, *info->iconURLstr, Image::named("list_default_pic"));
    // A missing or empty name falls back to the fixed text.
    title->setText(info->productName && !info->productName->empty() ? *info->productName : "无理发师");
    detail->setText(info->detail.value_or(""));
    char price[32];
    // One decimal place, e.g. 12 gives "12.0元".
    std::snprintf(price, sizeof price, "%.1f元", info->priceNow);
    priceNow->setText(price);
}

// Picture at the left, name and detail beside it, the prices at the right, a line below.
PLATFORM_LAYOUT(void, "HairProductTableViewCell", b) {
    auto cell = b.top(std::make_shared<HairProductTableViewCell>());
    cell->setFrame(Rect{0, 0, 300, 90});
    // Each view is added to the content view and registered under its outlet name, so the bindings
    // reach it.
    auto add = [&](const std::shared_ptr<View>& view, const char* outlet) {
        cell->contentView()->addSubview(view);
        b.outlet(cell, outlet, view);
    };
    auto label = [](Rect frame, double size) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        return made;
    };
    add(std::make_shared<ImageView>(Rect{10, 10, 70, 70}), "icon");
    add(label(Rect{90, 10, 200, 20}, 15), "title");
    add(label(Rect{90, 34, 200, 20}, 12), "detail");
    add(label(Rect{90, 60, 100, 20}, 14), "priceNow");
    add(label(Rect{200, 60, 90, 20}, 12), "priceOld");
    // A one-point line on the cell's bottom edge: y 89 in a 90-high frame.
    add(std::make_shared<ImageView>(Rect{0, 89, 300, 1}), "line");
}

}  // namespace quorvi
