/*
 * Hands transfers from the calling thread to a loop that drives them all through one curl multi
 * handle. RunOnTransferThread() queues a transfer in `added_` and wakes the loop, which moves it
 * to `running_`, lets curl work and concludes what has finished. `mutex_` covers the queue alone:
 * `running_` belongs to the loop until stop() has joined it.
 */
#include "Host/Web/TransferThread.h"

#include "Base/Immortal.h"
#include "Host/Web/Transfer.h"

#include <map>
#include <mutex>
#include <thread>

namespace Host::Detail {
namespace {

class TransferThread {
public:
    TransferThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Requests queue before they get here, but redirects may lead those for many hosts to one.
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, long{MaxRequestsPerHost});
        curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, 2L * MaxRequestsPerHost);
        // Started in the body, when `multi_` is set and the members declared after `thread_` are
        // initialised too: run() uses them at once.
        thread_ = std::thread([this] { run(); });
        Base::MainLoop::AtShutdown([this] { stop(); });
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex_);
        added_.push_back(std::move(transfer));
        if (!isStopping_) {
            // Cuts short the loop's poll, which may otherwise sleep for 60 seconds. A wakeup sent
            // before the poll begins still counts.
            curl_multi_wakeup(multi_);
        }
    }

private:
    void run() {
        while (!isStopping_) {
            for (auto& transfer : takeAdded()) {
                begin(std::move(transfer));
            }
            int unfinished = 0;
            curl_multi_perform(multi_, &unfinished);
            concludeFinished();
            curl_multi_poll(multi_, nullptr, 0, 60'000, nullptr);
        }
    }

    std::vector<std::unique_ptr<Transfer>> takeAdded() {
        const std::lock_guard lock(mutex_);
        return std::exchange(added_, {});
    }

    void begin(std::unique_ptr<Transfer> transfer) {
        CURL* const handle = transfer->Handle();
        transfer->Prepare();
        if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
            running_.emplace(handle, std::move(transfer));
        } else {
            // No message will come for a handle that was not added, so the transfer is concluded
            // here, and not begun again whatever it answers.
            std::ignore = transfer->Conclude(CURLE_FAILED_INIT);
        }
    }

    void concludeFinished() {
        int left = 0;
        while (const CURLMsg* const message = curl_multi_info_read(multi_, &left)) {
            // Copied first, as the message does not outlive the removal of its handle.
            const CURLcode outcome = message->data.result;
            // Taken out of the map before begin() may put it back under the same handle: emplace()
            // would drop it if the old key were still there.
            auto transfer = std::move(running_.extract(message->easy_handle).mapped());
            curl_multi_remove_handle(multi_, transfer->Handle());
            if (transfer->Conclude(outcome)) {
                begin(std::move(transfer));
            }
        }
    }

    /// The transfers are kept: dropping them would unwind their callers, whose scene has ended by now.
    void stop() {
        isStopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& [handle, transfer] : running_) {
            curl_multi_remove_handle(multi_, handle);
        }
        curl_multi_cleanup(multi_);
    }

    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::atomic<bool> isStopping_ = false;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;

    std::mutex mutex_; ///< Guards `added_`.
    std::vector<std::unique_ptr<Transfer>> added_;
};

} // namespace

Base::Task<WebResponse> RunOnTransferThread(WebQuery query, std::atomic<float>& progress, Body& body) {
    static Base::Immortal<TransferThread> thread;
    auto transfer = std::make_unique<Transfer>(std::move(query), progress, body);
    // Fetched before Add() gives the transfer away: the loop may conclude and destroy it before
    // this thread gets any further.
    Base::Task<WebResponse> task = transfer->GetTask();
    thread->Add(std::move(transfer));
    return task;
}

} // namespace Host::Detail
