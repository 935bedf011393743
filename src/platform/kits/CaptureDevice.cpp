/*
 * Holds the camera's permission and presence as two process-wide atomic flags, which the static
 * setters change and reset sets back to true. deviceInputWithDevice wraps a device in an input
 * only while both flags are true. Otherwise it writes the refusal text to error, when one is
 * given, and returns null.
 */
#include "platform/kits/CaptureDevice.h"

#include <atomic>

namespace platform {

namespace {
// Both start true, so a fresh process acts as an authorized phone with a camera.
std::atomic<bool> captureAccessGranted{true};
std::atomic<bool> captureHasCamera{true};
}  // namespace

std::shared_ptr<CaptureDevice> CaptureDevice::defaultVideoDevice() {
    return std::make_shared<CaptureDevice>();
}

std::shared_ptr<CaptureDeviceInput> CaptureDevice::deviceInputWithDevice(const std::shared_ptr<CaptureDevice>& device,
                                                                         std::string* error) {
    if (!device || !captureAccessGranted || !captureHasCamera) {
        if (error) *error = "Cannot use the camera: the application is not authorized";
        return nullptr;
    }
    return std::make_shared<CaptureDeviceInput>(CaptureDeviceInput{device});
}

bool CaptureDevice::accessGranted() {
    return captureAccessGranted;
}

void CaptureDevice::setAccessGranted(bool granted) {
    captureAccessGranted = granted;
}

bool CaptureDevice::hasCamera() {
    return captureHasCamera;
}

void CaptureDevice::setHasCamera(bool has) {
    captureHasCamera = has;
}

void CaptureDevice::reset() {
    captureAccessGranted = true;
    captureHasCamera = true;
}

}  // namespace platform
