#include <gtest/gtest.h>

#include "service/Base64.h"
#include "service/DESUtil.h"
#include "service/Deployment.h"
#include "service/EncryptUtil.h"

using namespace quorvi;

namespace {

// A device identifier followed by the fixed part, as the login screens build it.
const std::string kKey = "A1B2C3D4E5F6" + std::string(deployment::kPasswordKeySuffix);

std::vector<uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(EncryptUtilTest, EncryptsAsTheServicesExpect) {
    // Expected texts made with an independent DES-CBC implementation (key and IV "A1B2C3D4").
    const std::pair<std::string, std::string> cases[] = {
        {"password", "uKmBZNQ1DzOcJIY/3pTGzQ=="},
        {"Pa55 w0rd!", "WH4j0Wa/2acp7T3AkHKO6g=="},
        {"", "LDqNIS4B6bg="},                      // one block of padding
        {"12345678", "p5yFXZFWLde0CK5ofXYDBg=="},  // a full block gains a padding block
        {"abcdefghijabcdefghijabcdefghijabcdefghij",
         "BYaww4Qz3Lag3XHX08ObRYqAfr8QnyIWJxUjkM6lXGD0MyA9FhNP1NxU9XDG l/kD"},  // 48 bytes: space after 60
        // Cut to the UTF-16 length: two Chinese characters are their first two bytes.
        {"中文", "5F5qhRzEres="},
    };
    for (const auto& [plain, expected] : cases) {
        EXPECT_EQ(EncryptUtil::encryptUseDES(plain, kKey), expected) << plain;
    }
}

TEST(EncryptUtilTest, OnlyTheFirstEightKeyBytesCount) {
    EXPECT_EQ(EncryptUtil::encryptUseDES("password", "A1B2C3D4"), "uKmBZNQ1DzOcJIY/3pTGzQ==");
    EXPECT_NE(
        EncryptUtil::encryptUseDES("password", "A1B2C3D5" + std::string(deployment::kPasswordKeySuffix)),
        "uKmBZNQ1DzOcJIY/3pTGzQ==");
}

TEST(EncryptUtilTest, RefusesOversizedInputAndShortKeys) {
    EXPECT_TRUE(EncryptUtil::encryptUseDES(std::string(1023, 'a'), kKey).has_value());
    EXPECT_FALSE(EncryptUtil::encryptUseDES(std::string(1024, 'a'), kKey).has_value());
    // A key text under 8 bytes would have the cipher read past it.
    EXPECT_FALSE(EncryptUtil::encryptUseDES("password", "short").has_value());
    EXPECT_FALSE(EncryptUtil::decryptUseDES("uKmBZNQ1DzOcJIY/3pTGzQ==", "short").has_value());
}

TEST(EncryptUtilTest, DecryptsWhatItEncrypts) {
    for (const std::string& plain : std::vector<std::string>{"", "password", "12345678",
                                                             std::string(200, 'q'), std::string(1023, 'z')}) {
        const auto cipher = EncryptUtil::encryptUseDES(plain, kKey);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(EncryptUtil::decryptUseDES(*cipher, kKey), plain);
    }
    EXPECT_FALSE(
        EncryptUtil::decryptUseDES("uKmBZNQ1DzOcJIY/3pTGzQ==", "ZZZZZZZZ").has_value());  // bad padding
    EXPECT_FALSE(EncryptUtil::decryptUseDES("not base64!", kKey).has_value());
    EXPECT_FALSE(EncryptUtil::decryptUseDES("", kKey).has_value());
}

TEST(Base64Test, EncryptionEncoderSpacesEverySixtyCharacters) {
    EXPECT_EQ(base64Encoding({}), "");
    EXPECT_EQ(base64Encoding(bytes("M")), "TQ==");
    EXPECT_EQ(base64Encoding(bytes("Ma")), "TWE=");
    EXPECT_EQ(base64Encoding(bytes("Man")), "TWFu");

    const std::string fortyFive(45, '\xFB');
    std::string sixty;
    for (int i = 0; i < 15; ++i) sixty += "+/v7";
    EXPECT_EQ(base64Encoding(bytes(fortyFive)), sixty + " ");  // trailing space too
    EXPECT_EQ(base64Encoding(bytes(fortyFive + "\xFB")), sixty + " +w==");
    // Only full groups count: a padded group that ends a line earns no space.
    for (const auto& [count, expected] : std::vector<std::pair<size_t, size_t>>{{43, 60}, {44, 60}, {88, 121}}) {
        SCOPED_TRACE(count);
        const std::string text = base64Encoding(bytes(std::string(count, '\xFB')));
        EXPECT_EQ(text.size(), expected);
        EXPECT_EQ(text.find(' ') == std::string::npos, expected == 60);
    }
    const std::string ninety(90, '\xFB');
    EXPECT_EQ(base64Encoding(bytes(ninety)), sixty + " " + sixty + " ");
}

TEST(Base64Test, UploadEncoderWritesOneLine) {
    const std::vector<uint8_t> data(61, 0xFB);
    for (int32_t length : {0, 61, 76, -1}) {
        const auto text = base64StringFromData(data, length);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->size(), 84u);
        EXPECT_EQ(text->find_first_of(" \r\n"), std::string::npos);
        EXPECT_TRUE(text->ends_with("+w=="));
    }
    EXPECT_EQ(base64StringFromData(std::vector<uint8_t>{}, 0), "");
    EXPECT_FALSE(base64StringFromData(std::nullopt, 0).has_value());
}

TEST(Base64Test, DecoderSkipsWhiteSpaceAndPadsAndRejectsTheRest) {
    using Result = std::optional<std::vector<uint8_t>>;
    const std::pair<std::optional<std::string_view>, Result> cases[] = {
        {"TWFu", bytes("Man")},
        {"TWE=", bytes("Ma")},
        {"TWE", bytes("Ma")},
        {"TQ==", bytes("M")},
        {"T W\nF\r\tu T=Q", bytes("ManM")},  // white space and "=" anywhere
        {"", std::vector<uint8_t>{}},
        {"TWFuT", std::nullopt},       // one symbol after the last group
        {"TW!u", std::nullopt},        // foreign character
        {"TWFu中", std::nullopt},      // not ASCII
        {std::nullopt, std::nullopt},  // no text at all is none, not a crash
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(dataWithBase64EncodedString(text), expected) << text.value_or("(none)");
    }
}

TEST(Base64Test, DecoderReadsBackBothEncoders) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(dataWithBase64EncodedString(base64Encoding(all)), all);
    EXPECT_EQ(dataWithBase64EncodedString(*base64StringFromData(all, 256)), all);
}

TEST(DESUtilTest, EncryptsWithItsFixedAndGivenKeys) {
    // Expected texts made with an independent DES implementation.
    EXPECT_EQ(DESUtil::encrypt("hello"), "T61TAaDRtCU=");
    EXPECT_EQ(DESUtil::encrypt("中文"), "IazU+yfUrVE=");  // cut to the UTF-16 length too

    const std::string key = "0123456789abcdefghijklmn";
    EXPECT_EQ(DESUtil::encryptWithText("hello world", key), "1yrDxGqgZYMhf2K/teto7w==");
    EXPECT_EQ(DESUtil::decryptWithText("1yrDxGqgZYMhf2K/teto7w==", key), "hello world");
    EXPECT_EQ(DESUtil::decryptWithText(*DESUtil::encryptWithText("郑州", key), key), "郑州");
    EXPECT_FALSE(
        DESUtil::decryptWithText("1yrDxGqgZYMhf2K/teto7w==", "zzzzzzzzzzzzzzzzzzzzzzzz").has_value());
    // Fewer than 24 key bytes would have the cipher read past the key text.
    EXPECT_FALSE(DESUtil::encryptWithText("hello", "0123456789abcdefghijklm").has_value());
    EXPECT_FALSE(DESUtil::decryptWithText("1yrDxGqgZYMhf2K/teto7w==", "short").has_value());
}

}  // namespace
