/*
 * Feeds a shared queue of decode jobs to kWorkers detached threads. decode pushes a job under the
 * mutex and wakes one worker. That worker decodes outside the lock and posts the result to the
 * main run loop. unfinished counts each job from its push until its result is posted, and isIdle
 * reads that count.
 */
#include "platform/kits/PictureDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Image.h"

namespace platform {

struct PictureDecoder::Impl {
    struct Job {
        std::vector<std::uint8_t> data;
        PixelSize fit;
        FittedCompletion done;
    };

    void work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                ready.wait(lock, [this] { return !jobs.empty(); });
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            PixelSize whole;
            std::shared_ptr<Image> image = PictureScaler::decode(job.data, job.fit, &whole);
            // Frees the encoded bytes before the result waits on the main loop.
            job.data = {};
            RunLoop::main().post([done = std::move(job.done), image = std::move(image), whole] {
                if (done) done(image, whole);
            });
            std::lock_guard lock(mutex);
            // Decremented only after posting, so isIdle never reports idle while a result is still
            // unposted.
            --unfinished;
        }
    }

    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Job> jobs;
    size_t unfinished = 0;  // queued or decoding, result not yet posted
};

PictureDecoder& PictureDecoder::shared() {
    static PictureDecoder* decoder = new PictureDecoder();
    return *decoder;
}

PictureDecoder::PictureDecoder() : impl_(new Impl()) {
    // Each thread copies the Impl pointer. Impl is never deleted, so detached workers never touch
    // freed state.
    for (int i = 0; i < kWorkers; ++i) std::thread([impl = impl_] { impl->work(); }).detach();
}

void PictureDecoder::decode(std::vector<std::uint8_t> data, Completion done) {
    // PixelSize{} is the empty fit, and the wrapper drops the whole-size argument.
    decode(std::move(data), PixelSize{}, [done = std::move(done)](const std::shared_ptr<Image>& image, PixelSize) {
        if (done) done(image);
    });
}

void PictureDecoder::decode(std::vector<std::uint8_t> data, PixelSize fit, FittedCompletion done) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->jobs.push_back({std::move(data), fit, std::move(done)});
        ++impl_->unfinished;
    }
    // Notified after the lock is released, so the woken worker need not wait for the mutex.
    impl_->ready.notify_one();
}

bool PictureDecoder::isIdle() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->unfinished == 0;
}

}  // namespace platform
