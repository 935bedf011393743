#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/IndexPath.h"
#include "platform/ui/TableViewCell.h"

namespace platform {

class TableView;

class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSectionsInTableView(TableView&) { return 1; }
    virtual int numberOfRowsInSection(TableView& tableView, int section) = 0;
    // Asked only for rows coming on screen. Take a cell from
    // TableView::dequeueReusableCellWithIdentifier or make one; a cell the data source keeps and
    // returns every time (a "more" row) works too.
    virtual std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView,
                                                                 const IndexPath& indexPath) = 0;

    // A title gives the section a standard header (or footer) view.
    virtual std::optional<std::string> titleForHeaderInSection(TableView&, int /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> titleForFooterInSection(TableView&, int /*section*/) {
        return std::nullopt;
    }
    // The index along the table's edge; read on reloadData.
    virtual std::vector<std::string> sectionIndexTitlesForTableView(TableView&) { return {}; }
    virtual int sectionForSectionIndexTitle(TableView&, const std::string& /*title*/, int index) {
        return index;
    }

    // Swipe-to-delete is offered only on rows this answers true for.
    virtual bool canEditRowAtIndexPath(TableView&, const IndexPath&) { return false; }
    // The user confirmed a delete: remove the row's data, then deleteRowsAtIndexPaths or reloadData.
    virtual void commitEditingStyle(TableView&, TableViewCellEditingStyle, const IndexPath&) {}
};

}  // namespace platform
