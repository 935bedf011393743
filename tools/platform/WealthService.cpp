#include "WealthService.h"

#include "ActionTable.h"

namespace quorvi {

void WealthService::addActions(ActionTable& /*table*/) {}

}  // namespace quorvi
