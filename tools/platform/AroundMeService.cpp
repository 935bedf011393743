#include "AroundMeService.h"

#include "ActionTable.h"

namespace quorvi {

void AroundMeService::addActions(ActionTable& /*table*/) {}

}  // namespace quorvi
