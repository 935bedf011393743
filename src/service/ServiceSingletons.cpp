/*
 * Resets each service-layer singleton in turn; clearing the login last also moves the LoginSession
 * ticket, so loads still in flight drop their answers.
 */
#include "service/ServiceSingletons.h"

#include "service/AppContext.h"
#include "service/Area.h"
#include "service/CategoryManager.h"
#include "service/DataSource.h"
#include "service/DistrictManager.h"
#include "service/LoginSession.h"

namespace quorvi {

void ServiceSingletons::reset() {
    CategoryManager::resetCategoryManager();
    DistrictManager::resetDistrictManager();
    Area::resetAreaInfo();
    DataSource::resetSharedInstance();
    AppContext::resetSharedContext();
    LoginSession::setLoginInfo(nullptr);
}

}  // namespace quorvi
