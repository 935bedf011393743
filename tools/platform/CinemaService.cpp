#include "CinemaService.h"

#include "ActionTable.h"

namespace quorvi {

void CinemaService::addActions(ActionTable& /*table*/) {}

}  // namespace quorvi
