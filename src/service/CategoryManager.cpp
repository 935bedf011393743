/*
 * Keeps one shared CategoryManager, created on first access, which holds the category tree. On
 * first access it checks the cache's age through UpdateTime and loads either the cache file or a
 * network answer. A network answer that is accepted replaces the tree, is written to the cache
 * with a fresh update time, and posts the update notification. A missing or empty cache falls back
 * to the network. The lookups all read categoryArray_; they return an empty list or none while it
 * is unset.
 */
#include "service/CategoryManager.h"

#include "service/SingletonSlot.h"

#include "model/CategoryInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "service/APIClient.h"
#include "service/AcceptedAnswer.h"
#include "service/CacheUtil.h"
#include "service/DeviceParameters.h"
#include "service/UpdateTime.h"

namespace quorvi {

namespace {

}  // namespace

std::shared_ptr<CategoryManager> CategoryManager::categoryManager() {
    if (!singletonSlot<CategoryManager>()) {
        // The constructor is private, so make_shared cannot be used. The slot is filled before
        // loadCategoryData because the network path calls shared_from_this, which needs an owning
        // shared_ptr to exist.
        singletonSlot<CategoryManager>() = std::shared_ptr<CategoryManager>(new CategoryManager());
        singletonSlot<CategoryManager>()->loadCategoryData();
    }
    return singletonSlot<CategoryManager>();
}

void CategoryManager::resetCategoryManager() {
    singletonSlot<CategoryManager>().reset();
}

void CategoryManager::loadCategoryData() {
    if (checkCategoryNeedUpdate()) {
        getCategoryListFromNetwork();
    } else {
        getCategoryListFromCache();
    }
}

bool CategoryManager::checkCategoryNeedUpdate() const {
    return UpdateTime::needsUpdate(kTimeFile, kTimeKey);
}

void CategoryManager::getCategoryListFromNetwork() {
    // The callback holds a strong reference, so the manager survives until the answer arrives even
    // if resetCategoryManager forgets it meanwhile.
    std::shared_ptr<CategoryManager> self = shared_from_this();
    APIClient::sharedClient().postAction(
        "GetCategoryList", DeviceParameters::parameters(),
        [self](const APIOperation&, const std::optional<platform::Json>& answer) {
            // A missing or rejected answer leaves the tree unchanged and posts nothing.
            if (answer && AcceptedAnswer::isAccepted(*answer)) self->takeAnswer(*answer);
        },
        [](const APIOperation&, const APIError& error) {
            // A failed request is only logged, and the tree stays as it was.
            QLOG("Response error is %s", error.description.c_str());
        });
}

void CategoryManager::takeAnswer(const platform::Json& answer) {
    // If the answer does not parse, the tree becomes none and nothing is cached, but the
    // notification is still posted.
    categoryArray_ = CategoryInfo::categoryListWithDic(answer);
    if (categoryArray_) keepAnswer(answer);
    platform::NotificationCenter::defaultCenter().postNotificationName(kUpdateNotification);
}

void CategoryManager::getCategoryListFromCache() {
    std::optional<platform::Json> answer = CacheUtil::readCacheOfType(kAnswerFile);
    // A missing, unreadable or non-object cache file is treated like a stale one.
    if (!answer || !answer->is_object()) {
        getCategoryListFromNetwork();
        return;
    }
    RecordList<CategoryInfo> tree = CategoryInfo::categoryListWithDic(*answer);
    // An empty tree also goes to the network, so an empty cached answer never stands in for data.
    if (!tree || tree->empty()) {
        getCategoryListFromNetwork();
        return;
    }
    categoryArray_ = std::move(tree);
}

void CategoryManager::keepAnswer(const platform::Json& answer) {
    UpdateTime::save(kTimeFile, kTimeKey);
    CacheUtil::writeCache(answer, kAnswerFile);
}

// Unlike keepAnswer, this writes whatever file and key the caller names.
void CategoryManager::saveUpdateTime(const std::string& timeFile, const std::string& key) const {
    UpdateTime::save(timeFile, key);
}

std::vector<std::shared_ptr<CategoryInfo>> CategoryManager::getCategoryList() const {
    // A tree that is none reads as an empty list.
    return categoryArray_.value_or(std::vector<std::shared_ptr<CategoryInfo>>{});
}

std::optional<std::string> CategoryManager::getCategoryNameById(const std::string& categoryId) const {
    std::optional<std::string> name;
    // The loop does not stop at a match, so with ids "3", "3" named "A", "B" the result is "B".
    for (const auto& category : getCategoryList()) {
        if (category->categoryId == categoryId) name = category->name;
    }
    return name;
}

std::optional<std::string> CategoryManager::getSubCategoryNameById(const std::string& categoryId) const {
    std::optional<std::string> name;
    for (const auto& category : getCategoryList()) {
        if (!category->categoryArray) continue;
        for (const auto& sub : *category->categoryArray) {
            if (sub->categoryId == categoryId) name = sub->name;
        }
    }
    return name;
}

std::vector<std::shared_ptr<CategoryInfo>> CategoryManager::getSubCategoryListByCategoryId(
    const std::string& categoryId) const {
    // The wanted id and each top-level id both go through intValueOfText before they are compared.
    const int wanted = intValueOfText(categoryId);
    for (const auto& category : getCategoryList()) {
        // A category without an id is compared as the empty text. The first match returns its
        // subcategories, or empty if it has none.
        if (intValueOfText(category->categoryId.value_or("")) != wanted) continue;
        return category->categoryArray.value_or(std::vector<std::shared_ptr<CategoryInfo>>{});
    }
    return {};
}

}  // namespace quorvi
