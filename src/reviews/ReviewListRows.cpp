/*
 * Makes the two kinds of row that the review lists share. reviewCell reuses a queued
 * NewCommentCell or loads a new one from its layout resource, stores the review, its photos and
 * the own flag, and then has the cell configure itself. noDataCell reuses or creates a plain cell
 * and restyles it on every call.
 */
#include "reviews/ReviewListRows.h"

#include "model/CommentInfo.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "shell/NewCommentCell.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr const char* kNoDataIdentifier = "NoDataIdentifier";

}  // namespace

std::shared_ptr<NewCommentCell> ReviewListRows::reviewCell(TableView& tableView,
                                                           const std::shared_ptr<CommentInfo>& info, bool own) {
    // The cast yields null when the queue has no cell or holds one of another type; either case
    // falls through to loading a new cell.
    auto cell =
        std::dynamic_pointer_cast<NewCommentCell>(tableView.dequeueReusableCellWithIdentifier(NewCommentCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<NewCommentCell>(NewCommentCell::kIdentifier);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->isMyComment = own ? 1 : 0;
    cell->commentInfoDetail = info;
    // The photos and the review are stored before configCellWithCOmmentInfo is called.
    cell->photos = info->commentphotolistArray;
    cell->configCellWithCOmmentInfo();
    return cell;
}

std::shared_ptr<TableViewCell> ReviewListRows::noDataCell(TableView& tableView, const std::string& text) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kNoDataIdentifier);
    if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kNoDataIdentifier);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    // A reused no-data cell gets its text and style set again here, so it never keeps another
    // list's text.
    cell->textLabel()->setText(text);
    cell->textLabel()->setTextAlignment(TextAlignment::Center);
    cell->textLabel()->setFont(Font::systemFont(14));
    cell->textLabel()->setTextColor(Color::rgba(0.5, 0.5, 0.5, 1));
    return cell;
}

}  // namespace quorvi
