/*
 * A subtitle-style table row for one stylist; the list screen dequeues it by kIdentifier and hands
 * it a record, which the cell keeps for a later like tap.
 */
#pragma once

#include <memory>

#include "model/ReserveHairManListInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace quorvi {

// One stylist as a row; its cell replaces this stand-in, keeping what the salon page sets.
class HairManListCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(HairManListCell)

  public:
    static void bindings(platform::LayoutBindings&) {}

    static constexpr const char* kIdentifier = "HairManListCell";

    HairManListCell() : platform::TableViewCell(platform::TableViewCellStyle::Subtitle, kIdentifier) {}

    // A null record, or a missing name or position, leaves the matching label empty, so a reused
    // row shows nothing from its last stylist.
    void setHairManInfo(std::shared_ptr<ReserveHairManListInfo> info) {
        hairManInfo = std::move(info);
        textLabel()->setText(hairManInfo ? hairManInfo->hairManName.value_or("") : "");
        detailTextLabel()->setText(hairManInfo ? hairManInfo->positionName.value_or("") : "");
    }

    std::shared_ptr<ReserveHairManListInfo> hairManInfo;
};

}  // namespace quorvi
