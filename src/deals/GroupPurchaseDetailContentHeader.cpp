/*
 * Fills the price strip above a deal's body and builds its default layout. The layout block makes
 * the eight subviews and binds them under the same names that bindings lists, so configView can
 * only run once the layout has filled those outlets. configView first checks the deal's dates
 * against the clock to decide whether the buy button is disabled. It then writes the sale price,
 * the optional points price and the struck-through full value, sizing each label to its text and
 * placing the next label after it. isScoreCanBuy is only read here, so the screen sets it
 * beforehand.
 */
#include "deals/GroupPurchaseDetailContentHeader.h"

#include "model/GroupPurchaseDetailInfo.h"
#include "model/RecordReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/LocalCalendar.h"
#include "service/PriceFormatter.h"
#include "shell/FrameEdit.h"
#include "shell/TextBox.h"

using namespace platform;

namespace quorvi {

namespace {

// A date that is missing or does not read counts as now.
double dateOrNow(const std::optional<std::string>& text, double now) {
    // An absent text is parsed as an empty string, and any parse that gives nothing returns now
    // itself, so the strict comparisons in saleState see equality and let the deal through as on
    // sale.
    return LocalCalendar::parse(text.value_or(""), true).value_or(now);
}

}  // namespace

void GroupPurchaseDetailContentHeader::bindings(LayoutBindings& b) {
    // These eight names must match the b.outlet calls in the layout block below, or the pointers
    // that configView dereferences stay empty.
    b.outlet("salePriceLabel", &GroupPurchaseDetailContentHeader::salePriceLabel)
        .outlet("unitLabel", &GroupPurchaseDetailContentHeader::unitLabel)
        .outlet("linkLabel", &GroupPurchaseDetailContentHeader::linkLabel)
        .outlet("scorePriceLabel", &GroupPurchaseDetailContentHeader::scorePriceLabel)
        .outlet("scoreUnitLabel", &GroupPurchaseDetailContentHeader::scoreUnitLabel)
        .outlet("oldPriceLabel", &GroupPurchaseDetailContentHeader::oldPriceLabel)
        .outlet("buyButton", &GroupPurchaseDetailContentHeader::buyButton)
        .outlet("deleteLine", &GroupPurchaseDetailContentHeader::deleteLine);
}

GroupPurchaseDetailContentHeader::SaleState GroupPurchaseDetailContentHeader::saleState(
    const GroupPurchaseDetailInfo& info, double now) {
    // The start is tested first, so a record whose start lies ahead counts as not begun even if
    // its end has already passed.
    if (dateOrNow(info.startDate, now) > now) return SaleState::NotBegun;
    // The comparison is strict: an end equal to now is still on sale.
    if (dateOrNow(info.endDate, now) < now) return SaleState::Ended;
    return SaleState::OnSale;
}

// The picture goes only under ControlState::Disabled, so it shows only once configView has
// disabled the button.
const char* GroupPurchaseDetailContentHeader::disabledPicture(SaleState state) {
    if (state == SaleState::NotBegun) return kNotBegunPicture;
    if (state == SaleState::Ended) return kEndedPicture;
    // configView only ever disables the button; a deal on sale leaves it in whatever state the
    // screen gave it.
    return nullptr;
}

void GroupPurchaseDetailContentHeader::configView(const std::shared_ptr<GroupPurchaseDetailInfo>& info,
                                                  int productIdValue) {
    // A null record returns before productId and detailInfo are stored, so the values from an
    // earlier call stay.
    if (!info) return;
    // The sale state is judged against LocalCalendar::now() at configuration time and is not
    // revisited later.
    if (const char* picture = disabledPicture(saleState(*info, LocalCalendar::now()))) {
        buyButton->setEnabled(false);
        buyButton->setImage(Image::named(picture), ControlState::Disabled);
    }
    productId = productIdValue;
    detailInfo = info;

    // A deal paid at the shop shows the shop's price.
    const float amount = info->supportOfflinePay ? info->offlinePrice : info->onlinePrice;
    salePriceLabel->setText(PriceFormatter::priceFormatter(amount));
    // The label moves 10 right and gets its text width plus 20. Example: x 0 and a text width of
    // 40 give x 10 and width 60, and the unit label below goes to 10 + 60 − 20 = 50, just past the
    // digits.
    Rect sale = salePriceLabel->frame();
    sale.origin.x += 10;
    sale.size.width = TextBox::width(salePriceLabel->text(), salePriceLabel->font()) + 20;
    salePriceLabel->setFrame(sale);
    frames::setX(*unitLabel, frames::maxX(*salePriceLabel) - 20);

    linkLabel->setHidden(!isScoreCanBuy);
    scorePriceLabel->setHidden(!isScoreCanBuy);
    scoreUnitLabel->setHidden(!isScoreCanBuy);
    if (isScoreCanBuy) {
        // A points value that gives no text leaves the label empty, but it stays visible while
        // isScoreCanBuy is set.
        scorePriceLabel->setText(textValue(&info->scoreValue).value_or(""));
        // Each piece sits 2 past the previous one: "或" after the unit, the points price after "或",
        // and "积分" at the price's right edge − 20 + 2, that is 2 past the measured text.
        frames::setX(*linkLabel, frames::maxX(*unitLabel) + 2);
        Rect score = scorePriceLabel->frame();
        score.origin.x = frames::maxX(*linkLabel) + 2;
        score.size.width = TextBox::width(scorePriceLabel->text(), scorePriceLabel->font()) + 20;
        scorePriceLabel->setFrame(score);
        frames::setX(*scoreUnitLabel, frames::maxX(*scorePriceLabel) - 20 + 2);
    }

    oldPriceLabel->setText("价值" + PriceFormatter::priceFormatter(info->primePrice) + "元");
    Rect old = oldPriceLabel->frame();
    // The full value and its strike line take the sale price's x after its 10-point shift, so all
    // three start in the same column.
    old.origin.x = sale.origin.x;
    old.size.width = TextBox::width(oldPriceLabel->text(), oldPriceLabel->font()) + 20;
    oldPriceLabel->setFrame(old);
    Rect line = deleteLine->frame();
    line.origin.x = sale.origin.x;
    line.size.width = old.width() - 17;
    deleteLine->setFrame(line);
}

// Price and unit over the struck-through full value at the left, the buy button at the right.
PLATFORM_LAYOUT(void, "GroupPurchaseDetailContentHeader", b) {
    // The 320 × 51 frame matches kHeight; the label frames below are only starting points that
    // configView later moves and resizes.
    auto header = b.top(std::make_shared<GroupPurchaseDetailContentHeader>(Rect{0, 0, 320, 51}));
    header->setBackgroundColor(Color::white());
    const Color orange = Color::rgb255(253, 98, 42);
    const Color grey = Color::rgb255(128, 128, 128);
    auto label = [](Rect frame, double size, Color color, const char* text) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        made->setTextColor(color);
        made->setText(text);
        return made;
    };
    auto sale = label(Rect{0, 4, 60, 20}, 20, orange, "");
    auto unit = label(Rect{60, 8, 20, 16}, 12, orange, "元");
    auto link = label(Rect{80, 8, 14, 16}, 12, grey, "或");
    auto score = label(Rect{96, 4, 60, 20}, 18, orange, "");
    auto scoreUnit = label(Rect{156, 8, 24, 16}, 12, orange, "积分");
    auto old = label(Rect{0, 29, 80, 15}, 12, grey, "");
    auto line = std::make_shared<ImageView>(Rect{0, 36, 60, 1});
    line->setImage(Image::named("group_detail_grayline.png"));
    auto buy = std::make_shared<Button>(Rect{215, 8, 95, 35});
    buy->setImage(Image::named("group_money_buyBtn.png"));
    buy->setAccessibilityLabel("立即购买");
    // Subviews are added in this order, so the buy button is added last and lies above the others.
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{sale, unit, link, score, scoreUnit, old,
                                                                         line, buy})
        header->addSubview(view);
    b.outlet(header, "salePriceLabel", sale);
    b.outlet(header, "unitLabel", unit);
    b.outlet(header, "linkLabel", link);
    b.outlet(header, "scorePriceLabel", score);
    b.outlet(header, "scoreUnitLabel", scoreUnit);
    b.outlet(header, "oldPriceLabel", old);
    b.outlet(header, "buyButton", buy);
    b.outlet(header, "deleteLine", line);
}

}  // namespace quorvi
