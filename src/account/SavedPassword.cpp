#include "account/SavedPassword.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/kits/Keychain.h"

namespace quorvi {

using platform::Keychain;
using platform::UserDefaults;

bool SavedPassword::store(const std::string& password) {
    return Keychain::setPassword(password, kService, kAccount);
}

std::optional<std::string> SavedPassword::stored() {
    return Keychain::passwordForService(kService, kAccount);
}

void SavedPassword::forget() {
    Keychain::deletePassword(kService, kAccount);
}

void SavedPassword::migrate() {
    UserDefaults& defaults = UserDefaults::standardUserDefaults();
    if (!defaults.hasKey(kDefaultsKey)) return;
    const std::optional<std::string> old = defaults.stringForKey(kDefaultsKey);
    // The plain text leaves the file only once the keychain holds it, so a failed write loses nothing.
    if (old && !store(*old)) return;
    defaults.removeObjectForKey(kDefaultsKey);
    defaults.flush();
}

}  // namespace quorvi
