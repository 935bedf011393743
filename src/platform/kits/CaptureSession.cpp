/*
 * Keeps a process-wide list of running sessions and turns fed pictures into QR-code deliveries.
 * startRunning registers a weak reference once an input exists, and stopRunning removes it along
 * with expired entries. feedPicture reads codes on the "platform.camera" serial queue, then posts
 * them to the main run loop. There, every output of each session still running gets them through
 * deliver.
 */
#include "platform/kits/CaptureSession.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SerialQueue.h"
#include "platform/kits/CaptureDevice.h"
#include "platform/kits/CaptureMetadataOutput.h"
#include "platform/kits/QRCodeReader.h"

namespace platform {

namespace {

// Sessions that run, held weakly: a screen that goes away takes its session with it.
std::mutex captureRunningMutex;
std::vector<std::weak_ptr<CaptureSession>>& captureRunning() {
    // Allocated and never freed, so the list outlives static destruction.
    static auto* sessions = new std::vector<std::weak_ptr<CaptureSession>>();
    return *sessions;
}

}  // namespace

CaptureSession::~CaptureSession() = default;

bool CaptureSession::canAddInput(const std::shared_ptr<CaptureDeviceInput>& input) const {
    // Only one input is allowed; a second is refused while inputs_ holds one.
    return input && input->device && inputs_.empty();
}

void CaptureSession::addInput(std::shared_ptr<CaptureDeviceInput> input) {
    if (canAddInput(input)) inputs_.push_back(std::move(input));
}

bool CaptureSession::canAddOutput(const std::shared_ptr<CaptureMetadataOutput>& output) const {
    // An output already added is refused, so one session never hands an output the same codes
    // twice.
    return output && std::find(outputs_.begin(), outputs_.end(), output) == outputs_.end();
}

void CaptureSession::addOutput(std::shared_ptr<CaptureMetadataOutput> output) {
    if (canAddOutput(output)) outputs_.push_back(std::move(output));
}

void CaptureSession::startRunning() {
    if (running_ || inputs_.empty()) return;
    running_ = true;
    std::lock_guard lock(captureRunningMutex);
    // weak_from_this is empty for a session not owned by a shared_ptr, and runningSessions then
    // skips it.
    captureRunning().push_back(weak_from_this());
}

void CaptureSession::stopRunning() {
    running_ = false;
    std::lock_guard lock(captureRunningMutex);
    auto& all = captureRunning();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [this](const std::weak_ptr<CaptureSession>& held) {
                                 auto session = held.lock();
                                 // Expired entries are pruned too, whichever session stops.
                                 return !session || session.get() == this;
                             }),
              all.end());
}

std::vector<std::shared_ptr<CaptureSession>> CaptureSession::runningSessions() {
    std::lock_guard lock(captureRunningMutex);
    std::vector<std::shared_ptr<CaptureSession>> found;
    for (const auto& held : captureRunning())
        if (auto session = held.lock(); session && session->running_) found.push_back(session);
    return found;
}

bool CaptureSession::feedPicture(const std::vector<std::uint8_t>& bytes) {
    // This check only decides the return value; the receiving sessions are chosen again on the
    // main loop.
    if (runningSessions().empty()) return false;
    // The lambda holds its own copy of bytes, so the caller's vector may go away before the queue
    // runs.
    SerialQueue::shared("platform.camera").async([bytes] {
        std::vector<MachineReadableCodeObject> codes;
        for (auto& text : QRCodeReader::readData(bytes))
            codes.push_back({MachineReadableCodeObject::kTypeQRCode, std::move(text)});
        if (codes.empty()) return;
        RunLoop::main().post([codes] {
            // Only the sessions still running when the codes arrive see them.
            for (const auto& session : runningSessions())
                for (const auto& output : session->outputs())
                    if (session->isRunning()) output->deliver(codes);
        });
    });
    return true;
}

bool CaptureSession::feedPictureFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    // The extra parentheses keep this a variable definition rather than a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return feedPicture(bytes);
}

}  // namespace platform
