#include "SalonService.h"

#include "ActionTable.h"

namespace quorvi {

void SalonService::addActions(ActionTable& /*table*/) {}

}  // namespace quorvi
