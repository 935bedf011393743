/*
 * Exercises the capture chain from device to session to metadata output and its delegate. A device
 * input needs camera access, and a session runs only with such an input. Pictures fed to running
 * sessions are scanned off the main thread, and results come back through the main loop. The
 * output forwards only the code types it was set to. Running sessions are tracked in a global
 * list, and a session leaves it when it is stopped or released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/SerialQueue.h"
#include "platform/kits/CaptureDevice.h"
#include "platform/kits/CaptureMetadataOutput.h"
#include "platform/kits/CaptureSession.h"
#include "platform/kits/QRCodeReader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

class CaptureSessionTest : public QuorviTest {
  protected:
    // Resets the shared device state, such as an access refusal set by a test, before the base
    // teardown, so it does not carry into the next test.
    void TearDown() override {
        CaptureDevice::reset();
        QuorviTest::TearDown();
    }
    // Builds a started session with a default-camera input and a QR-only metadata output that
    // reports to listener. The output is kept in the fixture so tests can call deliver on it
    // directly.
    std::shared_ptr<CaptureSession> running() {
        auto session = std::make_shared<CaptureSession>();
        session->addInput(CaptureDevice::deviceInputWithDevice(CaptureDevice::defaultVideoDevice(), nullptr));
        output = std::make_shared<CaptureMetadataOutput>();
        output->setMetadataObjectsDelegate(listener);
        output->setMetadataObjectTypes({MachineReadableCodeObject::kTypeQRCode});
        session->addOutput(output);
        session->startRunning();
        return session;
    }

    struct CaptureListener : CaptureMetadataOutputDelegate {
        void captureOutput(CaptureMetadataOutput&, const std::vector<MachineReadableCodeObject>& codes) override {
            calls.push_back(codes);
        }
        std::vector<std::vector<MachineReadableCodeObject>> calls;
    };
    std::shared_ptr<CaptureListener> listener = std::make_shared<CaptureListener>();
    std::shared_ptr<CaptureMetadataOutput> output;
};

TEST_F(CaptureSessionTest, ARefusedCameraGivesNoInputAndASessionWithoutOneDoesNotRun) {
    CaptureDevice::setAccessGranted(false);
    std::string error;
    EXPECT_FALSE(CaptureDevice::deviceInputWithDevice(CaptureDevice::defaultVideoDevice(), &error));
    EXPECT_FALSE(error.empty());
    auto session = std::make_shared<CaptureSession>();
    session->startRunning();
    EXPECT_FALSE(session->isRunning());
    // With no running session a fed picture has nowhere to go, so feedPicture reports false.
    EXPECT_FALSE(CaptureSession::feedPicture(pngData(*Image::filled({10, 10}, Color::white()))));

    CaptureDevice::setAccessGranted(true);
    EXPECT_TRUE(CaptureDevice::deviceInputWithDevice(CaptureDevice::defaultVideoDevice(), &error));
}

TEST_F(CaptureSessionTest, PicturesWithoutACodeAndBrokenBytesReachNobody) {
    auto session = running();
    ASSERT_TRUE(session->isRunning());
    EXPECT_TRUE(CaptureSession::feedPicture(pngData(*Image::filled({120, 120}, Color::white(), 2.0))));
    EXPECT_TRUE(CaptureSession::feedPicture({1, 2, 3}));
    // Both the blank picture and the three junk bytes are accepted. Draining the shared serial
    // queue and then pumping the main loop gives any scan result the chance to arrive before the
    // check.
    SerialQueue::waitUntilSharedIdle();
    pump();
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_TRUE(session->isRunning());

    session->stopRunning();
    EXPECT_TRUE(CaptureSession::runningSessions().empty());
    auto gone = running();
    // Dropping the last reference to a running session, without stopping it, is enough to take it
    // off runningSessions.
    gone.reset();
    EXPECT_TRUE(CaptureSession::runningSessions().empty()) << "a session let go is forgotten";
}

TEST_F(CaptureSessionTest, TheOutputPassesOnOnlyTheCodeTypesAskedFor) {
    auto session = running();
    output->deliver({{"org.iso.Code128", std::string("123")}});
    EXPECT_TRUE(listener->calls.empty());
    // Only the QR entry passes the type filter, and it arrives even though it carries no string
    // value.
    output->deliver({{"org.iso.Code128", std::string("123")}, {MachineReadableCodeObject::kTypeQRCode, std::nullopt}});
    ASSERT_EQ(listener->calls.size(), 1u);
    ASSERT_EQ(listener->calls[0].size(), 1u);
    EXPECT_FALSE(listener->calls[0][0].stringValue);
}

}  // namespace
