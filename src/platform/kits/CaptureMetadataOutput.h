#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class CaptureMetadataOutput;

// A code the camera read: its type and its text (none when the code held none).
struct MachineReadableCodeObject {
    static constexpr const char* kTypeQRCode = "org.iso.QRCode";
    std::string type;
    std::optional<std::string> stringValue;
};

class CaptureMetadataOutputDelegate {
  public:
    virtual ~CaptureMetadataOutputDelegate() = default;
    // On the main loop.
    virtual void captureOutput(CaptureMetadataOutput& output,
                               const std::vector<MachineReadableCodeObject>& metadataObjects) = 0;
};

// A session's code output: hands its delegate the codes of the types asked for.
class CaptureMetadataOutput : public std::enable_shared_from_this<CaptureMetadataOutput> {
  public:
    void setMetadataObjectsDelegate(std::weak_ptr<CaptureMetadataOutputDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    std::shared_ptr<CaptureMetadataOutputDelegate> delegate() const { return delegate_.lock(); }
    void setMetadataObjectTypes(std::vector<std::string> types) { types_ = std::move(types); }
    const std::vector<std::string>& metadataObjectTypes() const { return types_; }

    // Keeps the codes of the asked types and, when any is left, tells the delegate (main thread).
    void deliver(const std::vector<MachineReadableCodeObject>& codes);

  private:
    std::weak_ptr<CaptureMetadataOutputDelegate> delegate_;
    std::vector<std::string> types_;
};

}  // namespace platform
