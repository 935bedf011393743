/*
 * Fills a small bordered table inside a clipping view from the current annotation. The view acts
 * as that table's data source and delegate once make has wired it. setAnnotation swaps the
 * annotation and reloads, and every data-source answer re-reads annotation_ and its bubble type. A
 * partner bubble gets one section of two rows; a product bubble gets a header section plus one row
 * per entry of the product's list. Selection and touches go to a weakly held delegate, and the
 * bubble holds a strong reference to itself while each delegate call runs.
 */
#include "aroundme/TTBubbleView.h"

#include <cstdio>

#include "aroundme/BubbleViewDelegate.h"
#include "aroundme/MapPartnerCell.h"
#include "aroundme/MapProductCell.h"
#include "aroundme/MapProductWithImageCell.h"
#include "aroundme/TTAnnotation.h"
#include "model/PartnerInfo.h"
#include "model/QLXProduct.h"
#include "model/RecordReader.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

using namespace platform;

namespace quorvi {

namespace {

// Reuses a dequeued cell only when it really is a Cell; a cell of another type under the same
// identifier is dropped and a fresh one is loaded from the layout resource. Callers still test the
// result before configuring it.
template <class Cell>
std::shared_ptr<Cell> bubbleCell(TableView& tableView, const char* identifier) {
    auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) cell = LayoutResource::loadFirst<Cell>(identifier);
    return cell;
}

}  // namespace

// The table is always 215 by 119 points, whatever the frame. Clipping keeps anything larger inside
// the bubble's bounds.
TTBubbleView::TTBubbleView(const Rect& frame) : View(frame) {
    setClipsToBounds(true);
    pTableView_ = std::make_shared<TableView>(Rect{0, 0, 215, 119});
    pTableView_->setBorderWidth(1);
    pTableView_->setBorderColor(Color::rgba(0.725, 0.725, 0.725, 1));
    pTableView_->setCornerRadius(4);
    addSubview(pTableView_);
}

// The data source and delegate are set here rather than in the constructor, because the bubble
// must already be owned by a shared_ptr before it can be handed out as either. A bubble built with
// the plain constructor has a table that asks nobody.
std::shared_ptr<TTBubbleView> TTBubbleView::make(const Rect& frame) {
    auto bubble = std::make_shared<TTBubbleView>(frame);
    bubble->pTableView_->setDataSource(std::static_pointer_cast<TableViewDataSource>(bubble));
    bubble->pTableView_->setDelegate(std::static_pointer_cast<TableViewDelegate>(bubble));
    return bubble;
}

// Reloading makes the section count, row counts and cells follow the new annotation. A null
// annotation empties the table, since every data-source answer is zero or null without one.
void TTBubbleView::setAnnotation(std::shared_ptr<TTAnnotation> annotation) {
    annotation_ = std::move(annotation);
    pTableView_->reloadData();
}

// Returns the text between the first "】" and the next one, or the end if there is no second one.
// For example, "X】Lunch set】extra" and "X】Lunch set" both give "Lunch set". A name without the
// mark comes back whole, and a missing name gives "". mark.size() is the byte length of the
// multi-byte mark, so start lands just past it.
std::string TTBubbleView::offerTitle(const Json& offer) {
    const std::string name = readText(offer, "productname").value_or("");
    const std::string mark = "】";
    const size_t first = name.find(mark);
    if (first == std::string::npos) return name;
    const size_t start = first + mark.size();
    const size_t next = name.find(mark, start);
    return name.substr(start, next == std::string::npos ? std::string::npos : next - start);
}

// Gives "" when the value reads as null, or when it is not above zero (the negated test also
// catches NaN). A decimal text containing a dot is reformatted from the float to two places, so
// "12.5" becomes "12.50元". A text without a dot is used as written, so "30" becomes "30元".
std::string TTBubbleView::offerPrice(const Json& offer) {
    if (readPlain(offer, "sellingvalueonline").is_null()) return "";
    const float value = readFloat(offer, "sellingvalueonline");
    if (!(value > 0)) return "";
    const std::string text = readDecimalText(offer, "sellingvalueonline").value_or("");
    char out[64];
    if (text.find('.') != std::string::npos) {
        std::snprintf(out, sizeof out, "%.2f元", static_cast<double>(value));
        return out;
    }
    return text + "元";
}

// Zero unless there is an annotation with a product whose list is a JSON array. The product row
// count and the row heights both depend on this.
int TTBubbleView::offerCount() const {
    if (!annotation_ || !annotation_->product || !annotation_->product->productList.is_array()) return 0;
    return static_cast<int>(annotation_->product->productList.size());
}

int TTBubbleView::numberOfSectionsInTableView(TableView&) {
    if (!annotation_) return 0;
    if (annotation_->bubbleType == TTAnnotation::kBubblePartner) return 1;
    if (annotation_->bubbleType == TTAnnotation::kBubbleProduct) return 2;
    return 0;
}

// Partner bubbles have row 0 for the name and row 1 for the picture cell. Product bubbles have one
// header row in section 0, and section 1 has one row per offer.
int TTBubbleView::numberOfRowsInSection(TableView&, int section) {
    if (!annotation_) return 0;
    if (annotation_->bubbleType == TTAnnotation::kBubblePartner) return 2;
    if (annotation_->bubbleType == TTAnnotation::kBubbleProduct) return section == 0 ? 1 : offerCount();
    return 0;
}

// A lone offer gets the picture height because it is drawn with the image cell. With several
// offers, each row is 35 points tall.
std::optional<double> TTBubbleView::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    if (!annotation_) return 0.0;
    if (annotation_->bubbleType == TTAnnotation::kBubblePartner)
        return indexPath.row == 0 ? kNameRowHeight : kPictureRowHeight;
    if (indexPath.section == 0) return kNameRowHeight;
    return offerCount() == 1 ? kPictureRowHeight : kOfferRowHeight;
}

std::shared_ptr<TableViewCell> TTBubbleView::cellForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    if (!annotation_) return nullptr;
    if (annotation_->bubbleType == TTAnnotation::kBubblePartner) {
        const auto& partner = annotation_->partner;
        if (indexPath.row == 0) {
            // The name row is built fresh on every call and is never dequeued.
            auto cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "hello");
            cell->textLabel()->setFont(Font::named("Helvetica-Bold", 14));
            cell->textLabel()->setText(partner ? partner->partnerName.value_or("") : "");
            return cell;
        }
        auto cell = bubbleCell<MapPartnerCell>(tableView, MapPartnerCell::kIdentifier);
        if (cell) cell->configCell(partner);
        return cell;
    }
    const auto& product = annotation_->product;
    if (indexPath.section == 0) {
        auto cell = bubbleCell<MapProductCell>(tableView, MapProductCell::kIdentifier);
        if (cell) cell->configHeader(product ? product->partnerName.value_or("") : "");
        return cell;
    }
    // Guards against a row index past the list, for example if the list changed after the table
    // last counted its rows.
    if (!product || !product->productList.is_array() ||
        indexPath.row >= static_cast<int>(product->productList.size()))
        return nullptr;
    const Json& offer = product->productList[static_cast<size_t>(indexPath.row)];
    // A single offer is shown with the product's icon. Several offers use the text-only cell, one
    // per row.
    if (offerCount() == 1) {
        auto cell = bubbleCell<MapProductWithImageCell>(tableView, MapProductWithImageCell::kIdentifier);
        if (cell) cell->configCell(product->iconUrl.value_or(""), offerTitle(offer), offerPrice(offer));
        return cell;
    }
    auto cell = bubbleCell<MapProductCell>(tableView, MapProductCell::kIdentifier);
    if (cell) cell->configOffer(offerTitle(offer), offerPrice(offer));
    return cell;
}

void TTBubbleView::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    // Deselects first, so the highlight clears even when there is no delegate to tell.
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto owner = delegate();
    if (!owner || !annotation_) return;
    // Keeps the bubble alive in case the delegate releases it during the call.
    auto keep = std::static_pointer_cast<TTBubbleView>(shared_from_this());
    if (annotation_->bubbleType == TTAnnotation::kBubblePartner) {
        owner->enterPartner(*this);
    } else if (annotation_->bubbleType == TTAnnotation::kBubbleProduct) {
        if (indexPath.section == 0) {
            owner->enterPartner(*this);
        } else {
            // The row index doubles as the index into the product's offer list.
            owner->enterProduct(*this, indexPath.row);
        }
    }
}

void TTBubbleView::touchesBegan(const Touches&) {}

// Any touch that ends on the bubble itself is reported as a click on the whole bubble, with the
// bubble kept alive for the call.
void TTBubbleView::touchesEnded(const Touches&) {
    auto keep = shared_from_this();
    if (auto owner = delegate()) owner->bubbleClicked(*this);
}

}  // namespace quorvi
