/*
 * Checks the Device singleton: its generated identifier is 40 lowercase hex characters, is stored
 * under the library path so that it survives a reset, differs per home directory, and is replaced
 * when the stored file is damaged. Its other facts have fixed defaults that the setters change and
 * reset() restores.
 */
#include <algorithm>
#include <fstream>

#include "platform/foundation/Device.h"
#include "platform/foundation/Paths.h"
#include "support/QuorviTest.h"

using namespace platform;

class DeviceTest : public QuorviTest {};

namespace {
// The identifier format: 40 characters, digits and lowercase a to f only.
bool isLowerHex40(const std::string& text) {
    return text.size() == 40 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}
}  // namespace

TEST_F(DeviceTest, IdentifierIsMadeOnceAndKeptAcrossRestarts) {
    const std::string id = Device::current().identifier();
    EXPECT_TRUE(isLowerHex40(id)) << id;

    // The identifier stays the same after reset, so it comes from the file written on first use.
    Device::current().reset();  // a restart
    EXPECT_EQ(Device::current().identifier(), id);

    // A different home gives a different identifier; switching back reads the first one again.
    Paths::setHome(home() + "/other-install");
    EXPECT_NE(Device::current().identifier(), id);
    Paths::setHome(home());
    EXPECT_EQ(Device::current().identifier(), id);
}

TEST_F(DeviceTest, DamagedIdentifierFileIsReplaced) {
    // Writing text that is not hex into the file makes the next call produce a new identifier, and
    // the second call returns that same one.
    std::ofstream(Paths::library() + "/DeviceIdentifier") << "XYZ";
    const std::string id = Device::current().identifier();
    EXPECT_TRUE(isLowerHex40(id)) << id;
    EXPECT_EQ(Device::current().identifier(), id);
}

TEST_F(DeviceTest, FactsHaveDefaultsAndCanBeSetAndReset) {
    Device& device = Device::current();
    EXPECT_EQ(device.systemVersion(), "8.1");
    EXPECT_DOUBLE_EQ(device.screenSize().width, 320);
    EXPECT_DOUBLE_EQ(device.screenSize().height, 568);
    EXPECT_DOUBLE_EQ(device.scale(), 2.0);
    EXPECT_EQ(device.preferredLanguages(), std::vector<std::string>{"zh-Hans"});
    EXPECT_TRUE(device.infoDictionary().contains("CFBundleShortVersionString"));

    device.setSystemVersion("7.1");
    device.setIdentifier("fixed");
    // Setting nullopt removes the key from the info dictionary altogether.
    device.setBundleShortVersionString(std::nullopt);
    EXPECT_EQ(device.systemVersion(), "7.1");
    EXPECT_EQ(device.identifier(), "fixed");
    EXPECT_FALSE(device.infoDictionary().contains("CFBundleShortVersionString"));

    // reset() restores the default version, drops "fixed" for a real identifier and brings the
    // bundle version back.
    device.reset();
    EXPECT_EQ(device.systemVersion(), "8.1");
    EXPECT_NE(device.identifier(), "fixed");
    EXPECT_TRUE(device.bundleShortVersionString());
}
