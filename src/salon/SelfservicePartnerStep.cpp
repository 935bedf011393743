/*
 * Runs the salon step of the self-service booking screen. It tracks which salon record is chosen,
 * builds the salon-list query, and loads its pages into tableThreeArray. The choice is held in two
 * places: selectedPartner and each record's isSelected flag. The cell flips that flag before it
 * calls selfserverPartnerCellCellSelectPartner. When the choice moves, the old record's flag is
 * cleared so the two stay in step. loadDataPartner also records which product the list was asked
 * for, so the service step can tell when the list no longer fits the chosen service.
 */
#include "salon/NewSelfserviceViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/PartnerInfo.h"
#include "model/ReserveProductInfo.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/TableView.h"
#include "salon/SelfservicePartnerMenus.h"
#include "shell/PartnerListQuery.h"

using namespace platform;

namespace quorvi {

// ---- The salon step: its choice and its list

void NewSelfserviceViewController::clearPartnerChoice() {
    // The flag on the record is cleared as well, because cells draw their select button from
    // isSelected; without this, the old row would keep its tick.
    if (selectedPartner) selectedPartner->isSelected = 0;
    selectedPartner = nullptr;
}

// The cell has already flipped cell.info->isSelected before this call. With no choice, the record
// becomes the choice. Tapping the same record again drops the choice. Tapping another record
// clears the old record's flag and reloads the table, so the old row loses its tick.
void NewSelfserviceViewController::selfserverPartnerCellCellSelectPartner(SelfservicePartnerTableViewCell& cell) {
    if (!selectedPartner) {
        selectedPartner = cell.info;
    } else if (selectedPartner == cell.info) {
        selectedPartner = nullptr;
    } else {
        selectedPartner->isSelected = 0;
        selectedPartner = cell.info;
        tableThree->reloadData();
    }
    // The choice stands only while the record's own flag is on. For example, a tap that turns
    // isSelected to 0 always ends with a null selectedPartner.
    if (selectedPartner && !selectedPartner->isSelected) selectedPartner = nullptr;
}

// Asks for one page of ten salons. Without partnerMenus, the district and bizzone are empty and
// the sort id is "1". With no chosen service, the product id sent is "0".
Json NewSelfserviceViewController::partnerListParameters(int32_t page) const {
    const std::string districtCode = partnerMenus ? partnerMenus->getDistrictCode() : "";
    const std::string sortId = partnerMenus ? partnerMenus->sortId() : "1";
    return PartnerListQuery()
        .sender(PartnerListQuery::Sender::LoginName)
        .city(PartnerListQuery::chosenCityCode())
        .bizzone(partnerMenus ? partnerMenus->getBizzoneCode(districtCode) : "")
        .district(districtCode)
        .product(std::to_string(selectedProduct ? selectedProduct->productId : 0))
        // Distance sorts upwards.
        .sort(sortId, sortId == "5")
        .group("")
        .page(10, page)
        .province(PartnerListQuery::chosenProvinceCode())
        .device()
        .client()
        .parameters();
}

void NewSelfserviceViewController::loadDataPartner(int32_t page) {
    const Json parameters = partnerListParameters(page);
    // selfserverProductCellCellSelectProduct compares this with the new product's id to decide
    // whether the loaded salons still fit.
    partnersProductId_ = selectedProduct ? selectedProduct->productId : 0;
    auto self = sharedAs<NewSelfserviceViewController>();
    // Whether this load was taken, refused or failed, for the message at its end.
    enum class Outcome { Refused, Taken, Failed };
    // Shared by the three callbacks. It starts as Refused and only the answer and failure
    // callbacks change it. So when the finishing callback finds it still Refused, the load was
    // neither taken nor failed.
    auto outcome = std::make_shared<Outcome>(Outcome::Refused);
    partnerPages_.load(
        self, kPartnersAction, parameters, page,
        PageLoader::Style{.overlayText = "加载中...",
                          .rule = AnswerRule::AcceptedAnswer,
                          .refusalToast = std::nullopt,
                          .failureToast = std::nullopt},
        [self, outcome](const Json& answer, int32_t taken) {
            *outcome = Outcome::Taken;
            auto records =
                PartnerInfo::partnerListWithDic(answer).value_or(std::vector<std::shared_ptr<PartnerInfo>>{});
            // taken == 1 is the first page. It also starts a list when none exists yet, for
            // example after the service step has reset it.
            if (taken == 1 || !self->tableThreeArray) {
                // A first page is a new list: a choice from the old one no longer stands.
                self->clearPartnerChoice();
                self->tableThreeArray.emplace();
            }
            // Later pages append, so page 2 follows page 1's ten records in order.
            self->tableThreeArray->insert(self->tableThreeArray->end(), records.begin(), records.end());
        },
        [self, outcome] {
            self->doneLoadingData(kPartnerTable);
            if (*outcome == Outcome::Refused) self->failurePrompted("网络数据加载失败，请稍后重试！");
        },
        [self, outcome](int32_t) {
            *outcome = Outcome::Failed;
            self->showNetworkNotAvailable();
        });
}

void NewSelfserviceViewController::failurePrompted(const std::string& text) {
    // There is no title and no delegate, and the single button reads 确定.
    auto alert = std::make_shared<AlertView>(std::nullopt, text, std::weak_ptr<AlertViewDelegate>(), std::string("确定"));
    alert->show();
}

}  // namespace quorvi
