#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class CaptureMetadataOutput;
struct CaptureDeviceInput;

// A capture session joining the camera to code outputs. The camera here is fed pictures: a test
// or the console hands one to the running sessions, its QR codes are read in the background
// and reach each running session's outputs on the main loop. A picture without a code gives no
// call, as a camera that sees none.
class CaptureSession : public std::enable_shared_from_this<CaptureSession> {
  public:
    static constexpr const char* kPresetHigh = "AVCaptureSessionPresetHigh";

    ~CaptureSession();

    void setSessionPreset(std::string preset) { preset_ = std::move(preset); }
    const std::string& sessionPreset() const { return preset_; }
    bool canAddInput(const std::shared_ptr<CaptureDeviceInput>& input) const;
    void addInput(std::shared_ptr<CaptureDeviceInput> input);
    bool canAddOutput(const std::shared_ptr<CaptureMetadataOutput>& output) const;
    void addOutput(std::shared_ptr<CaptureMetadataOutput> output);
    const std::vector<std::shared_ptr<CaptureMetadataOutput>>& outputs() const { return outputs_; }

    // Running needs the camera as input.
    void startRunning();
    void stopRunning();
    bool isRunning() const { return running_; }

    // The camera sees the picture; bytes that are no PNG or JPEG picture show it nothing.
    // False when no session runs.
    static bool feedPicture(const std::vector<std::uint8_t>& bytes);
    // The same for a file; false too when it cannot be read.
    static bool feedPictureFile(const std::string& path);
    static std::vector<std::shared_ptr<CaptureSession>> runningSessions();

  private:
    std::string preset_;
    std::vector<std::shared_ptr<CaptureDeviceInput>> inputs_;
    std::vector<std::shared_ptr<CaptureMetadataOutput>> outputs_;
    bool running_ = false;
};

}  // namespace platform
