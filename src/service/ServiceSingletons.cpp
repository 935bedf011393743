#include "service/ServiceSingletons.h"

#include "service/AppContext.h"
#include "service/Area.h"
#include "service/DataSource.h"
#include "service/LoginSession.h"

namespace quorvi {

void ServiceSingletons::reset() {
    Area::resetAreaInfo();
    DataSource::resetSharedInstance();
    AppContext::resetSharedContext();
    LoginSession::setLoginInfo(nullptr);
}

}  // namespace quorvi
