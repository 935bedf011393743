#include "MoreService.h"

#include "ActionTable.h"

namespace quorvi {

void MoreService::addActions(ActionTable& /*table*/) {}

}  // namespace quorvi
