/*
 * Lays out and sizes one comment row: a picture, the commenter's name followed by the time, and a
 * wrapping comment text below. The layout block builds the cell and registers its four views under
 * outlet names that bindings ties to the cell's fields, so the two name lists must match. Once the
 * texts are set, resizeTheCellHeight stretches the text label to its text, fits the name and time
 * labels on their line and returns the row height.
 */
#include "cinema/ZSTCommentDetailTableViewCell.h"

#include <algorithm>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void ZSTCommentDetailTableViewCell::bindings(LayoutBindings& b) {
    using C = ZSTCommentDetailTableViewCell;
    b.outlet("titleImage", &C::titleImage)
        .outlet("registerName", &C::registerName)
        .outlet("publishTime", &C::publishTime)
        .outlet("publishContent", &C::publishContent);
}

// Measures in the same font sizes the layout gives the labels (13, 16 and 10). Worked case: a text
// measuring 36 high makes the label 66 and the row 116; a name measuring 150 is cut to 120.
double ZSTCommentDetailTableViewCell::resizeTheCellHeight() {
    Rect content = publishContent->frame();
    content.size.height =
        TextMeasure::boundingSize(publishContent->text(), Font::systemFont(13), content.size.width).height +
        30;
    publishContent->setFrame(content);
    Rect name = registerName->frame();
    name.size.width =
        std::min(kMostNameWidth, TextMeasure::lineWidth(registerName->text(), Font::systemFont(16)));
    registerName->setFrame(name);
    Rect time = publishTime->frame();
    // The time starts right where the capped name ends, with no gap; with the name at x 60 and 120
    // wide, that is x 180.
    time.origin.x = name.origin.x + name.size.width;
    time.size.width = TextMeasure::lineWidth(publishTime->text(), Font::systemFont(10));
    publishTime->setFrame(time);
    return content.size.height + 50;
}

// Ignores its argument, so the cell keeps whatever texts the layout or the caller set.
void ZSTCommentDetailTableViewCell::setCellContent(const std::any&) {}

// The picture left; name and time on the first line, the text below.
PLATFORM_LAYOUT(void, "ZSTCommentDetailTableViewCell", b) {
    auto cell = b.top(std::make_shared<ZSTCommentDetailTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 100});
    cell->setReuseIdentifier(ZSTCommentDetailTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(std::make_shared<ImageView>(Rect{10, 10, 40, 40}), "titleImage");
    auto name = CellLayout::label(Rect{60, 10, 100, 20}, 16, Color::black());
    name->setText("影迷");
    layout.add(name, "registerName");
    auto time = CellLayout::label(Rect{160, 14, 100, 14}, 10, grey);
    time->setText("刚刚");
    layout.add(time, "publishTime");
    auto text = CellLayout::label(Rect{60, 35, 250, 20}, 13, Color::darkGray());
    text->setNumberOfLines(0);
    text->setText("暂无评论内容");
    layout.add(text, "publishContent");
}

}  // namespace quorvi
