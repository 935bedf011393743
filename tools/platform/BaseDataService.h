#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// The base-data service: the splash picture and the districts of a city.
class BaseDataService {
  public:
    static void addActions(ActionTable& table);

    static platform::Json getWelcome(const ServiceCall& call);
    // The districts of "citycode" (compared as an integer, so "00122001" is
    // 122001) with their business zones; a city without any gets empty lists.
    static platform::Json getDistrictList(const ServiceCall& call);
    // The avatar of "customerid": "files" must be Base64 of a JPEG picture.
    static platform::Json uploadFile(const ServiceCall& call);
};

}  // namespace quorvi
