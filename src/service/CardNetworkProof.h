#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quorvi {

// What proves that a notice of a paid card trade comes from the card network and not from anyone
// who can guess a trade number: a random key the stand-in platform makes at each start and keeps
// in a file only its owner may read, and the notice's signature, the HMAC-SHA256 of the trade
// number under that key. The console, which plays the card network, reads the key from the file
// that kKeyFileVariable names.
class CardNetworkProof {
  public:
    static constexpr const char* kKeyFileName = "card-network.key";
    static constexpr const char* kKeyFileVariable = "QUORVI_CARD_KEY_FILE";
    static constexpr const char* kSignatureField = "sign";

    // 32 random bytes as lower-case hex.
    static std::string newKey();
    // Replaces the file at once with the key, readable and writable by its owner only; false
    // when it cannot be written.
    static bool writeKey(const std::filesystem::path& file, const std::string& key);
    // None when the file is missing, empty or unreadable.
    static std::optional<std::string> readKey(const std::filesystem::path& file);
    // The key of the file kKeyFileVariable names; none without one.
    static std::optional<std::string> keyFromEnvironment();

    // Lower-case hex HMAC-SHA256 of the trade number under the key.
    static std::string signature(const std::string& key, const std::string& tradeNo);
    // Whether the signature is the trade number's, compared in constant time; never with an empty key.
    static bool verifies(const std::string& key, const std::string& tradeNo, const std::string& signature);
    // The query of the notice: "tradeno=…&sign=…".
    static std::string noticeQuery(const std::string& key, const std::string& tradeNo);
};

}  // namespace quorvi
