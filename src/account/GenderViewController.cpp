/*
 * Shows the two sex choices as a table and saves a tapped one as the profile's sex code. The code
 * is the row index plus one, so row 0 ("女") sends 1 and row 1 ("男") sends 2. The save goes through
 * ProfileSave with three things: the field to send, a change to the stored login, and a step that
 * writes the chosen text into the sex row of UpdateViewController. Going back instead hands that
 * row back unchanged.
 */
#include "account/GenderViewController.h"

#include "account/ProfileSave.h"
#include "account/UpdateCell.h"
#include "account/UpdateViewController.h"
#include "model/LoginInfo.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

void GenderViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &GenderViewController::navBgView)
        .outlet("tableView", &GenderViewController::tableView)
        .action<View>("backButtonAction:", &GenderViewController::backButtonAction);
}

void GenderViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), tableView.get(), true);
    BaseViewController::viewDidLoad();
    // Row order sets the code sent, since the code is index plus one; reordering this list changes
    // what each tap saves.
    titleList = {"女", "男"};
    tableView->setDataSource(sharedAs<TableViewDataSource>());
    tableView->setDelegate(sharedAs<TableViewDelegate>());
    tableView->reloadData();
}

int GenderViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(titleList.size());
}

std::optional<double> GenderViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return 45;
}

std::shared_ptr<TableViewCell> GenderViewController::cellForRowAtIndexPath(TableView& table,
                                                                           const IndexPath& indexPath) {
    // at() throws on a row past the two titles instead of reading outside the list.
    return UpdateCell::titleRow(table, titleList.at(static_cast<size_t>(indexPath.row)));
}

void GenderViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    table.deselectRowAtIndexPath(indexPath, true);
    // Kept in the member so updateGender can capture the text alongside its numeric code.
    gender = titleList.at(static_cast<size_t>(indexPath.row));
    updateGender(indexPath.row + 1);
}

void GenderViewController::updateGender(int code) {
    auto self = sharedAs<GenderViewController>();
    ProfileSave::save(
        *this, {{"sex", code}}, [code](LoginInfo& login) { login.gender = code; },
        [self, chosen = gender] {
            if (auto navigation = self->navigationController())
                UpdateViewController::writeBack(*navigation, UpdateViewController::kSexRow, chosen);
        });
}

void GenderViewController::backButtonAction(View&) {
    backButtonAction();
}

// Only a saved choice reaches the profile; going back leaves its row as it was.
void GenderViewController::backButtonAction() {
    // Works only when this screen sits in a navigation stack; without one, nothing happens.
    if (auto navigation = navigationController()) UpdateViewController::returnUnchanged(*navigation);
}

PLATFORM_LAYOUT(GenderViewController, "GenderViewController", b) {
    ScreenLayout::list(b, "性别");
}

}  // namespace quorvi
