/*
 * Builds a fresh alert for each message and shows it at once; nothing here keeps the alert or
 * answers its button.
 */
#include "shell/SysFunction.h"

#include <memory>

#include "platform/ui/AlertView.h"

namespace quorvi {

void SysFunction::AlertWithMessage(const std::string& message) {
    auto alert = std::make_shared<platform::AlertView>(std::string(), message,
                                                       std::weak_ptr<platform::AlertViewDelegate>(), "确定");
    alert->show();
}

}  // namespace quorvi
