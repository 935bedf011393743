/*
 * Builds the "GetCategoryList" parameters from the login and the device, sends them with no
 * overlay and no notice, and turns an accepted answer into the list handed to `done`. The answer
 * is parsed first. Only a parsed tree is kept by CategoryManager, and the list passed on gets an
 * extra "all categories" entry with id "0" in front. blankSecondColumn gives the placeholder
 * column shown before any choice.
 */
#include "shell/CategoryListRequest.h"

#include <utility>

#include "model/CategoryInfo.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Json.h"
#include "service/CategoryManager.h"
#include "service/DeviceParameters.h"
#include "service/LoginSession.h"
#include "shell/PartnerBaseTableViewController.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

void CategoryListRequest::send(BaseViewController& screen, std::function<void(Tree tree)> done) {
    auto login = LoginSession::loginInfo();
    Json device = DeviceParameters::parameters();
    Json p = Json::object();
    // Without a login, or with a login that has no name, msisdn goes as an empty string.
    p["msisdn"] = login ? login->loginName.value_or("") : "";
    p["imei"] = device["imei"];
    p["ua"] = device["ua"];
    p["platform"] = "ios";
    p["source"] = "3";
    ScreenRequest::send(screen, kAction, p,
                        ScreenRequest::Style{.overlayText = std::nullopt,
                                             .rule = AnswerRule::AcceptedAnswer,
                                             .failure = ScreenRequest::FailureNotice::None},
                        [done = std::move(done)](const Json& answer) {
                            // An answer that yields no tree ends with done(nullopt) and leaves the
                            // manager's cache as it was.
                            auto tree = CategoryInfo::categoryListWithDic(answer);
                            if (!tree) {
                                done(std::nullopt);
                                return;
                            }
                            CategoryManager::keepAnswer(answer);
                            auto all = std::make_shared<CategoryInfo>();
                            all->categoryId = "0";
                            all->name = PartnerBaseTableViewController::kAllCategoriesName;
                            // The all entry leads, so N parsed categories reach done as N+1
                            // entries, with index 0 being id "0".
                            std::vector<std::shared_ptr<CategoryInfo>> list{all};
                            list.insert(list.end(), tree->begin(), tree->end());
                            done(std::move(list));
                        });
}

std::vector<std::shared_ptr<CategoryInfo>> CategoryListRequest::blankSecondColumn() {
    auto none = std::make_shared<CategoryInfo>();
    none->categoryId = "0";
    none->name = "";
    return {none};
}

}  // namespace quorvi
