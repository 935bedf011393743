#pragma once

#include <memory>
#include <string>

namespace platform {

class CaptureDevice;

// The camera as a session's input.
struct CaptureDeviceInput {
    std::shared_ptr<CaptureDevice> device;
};

// The phone's camera. Whether the user lets the application use it is a fact a test or the
// console sets; without that leave no input can be made, as on the phone.
class CaptureDevice {
  public:
    static std::shared_ptr<CaptureDevice> defaultVideoDevice();
    // None, with the system's error text, when the user refused the camera to the application.
    static std::shared_ptr<CaptureDeviceInput> deviceInputWithDevice(const std::shared_ptr<CaptureDevice>& device,
                                                                     std::string* error);

    static bool accessGranted();
    static void setAccessGranted(bool granted);
    // Whether the device has a camera at all (a picker's camera source).
    static bool hasCamera();
    static void setHasCamera(bool has);
    // Access granted, a camera present.
    static void reset();
};

}  // namespace platform
