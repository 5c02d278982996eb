#include "platform/http/CurlHttpClient.h"

#include "platform/http/HttpTimeout.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace mg::platform {
namespace {

// curl_global_init is not thread-safe and must run once per process, before
// any other curl call; the matching cleanup is left to process exit because
// other clients may still be alive.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

struct CurlEasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct CurlListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Runs one transfer through the multi handle, so that a shutdown can break the
// wait at once through curl_multi_wakeup instead of waiting out the time-out.
CURLcode Transfer(CURLM* multi, CURL* curl, const std::atomic<bool>& stopping) {
    curl_multi_add_handle(multi, curl);
    CURLcode result = CURLE_OK;
    bool finished = false;
    while (!finished) {
        if (stopping) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == curl) {
                result = message->data.result;
                finished = true;
            }
        }
        if (!finished) {
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }
    curl_multi_remove_handle(multi, curl);
    return result;
}

}  // namespace

CurlHttpClient::CurlHttpClient(engine::MainLoopQueue& mainLoop) : mainLoop_(mainLoop) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { Run(); });
}

CurlHttpClient::~CurlHttpClient() {
    *alive_ = false;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
}

void CurlHttpClient::Send(HttpRequest request, HttpCallback callback) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(request), std::move(callback)});
        ++pending_;
    }
    wake_.notify_one();
}

void CurlHttpClient::PostAnswer(HttpResponse response, HttpCallback callback) {
    mainLoop_.Post(
        [this, alive = alive_, response = std::move(response), callback = std::move(callback)] {
            if (!*alive) {
                return;
            }
            {
                std::lock_guard lock(mutex_);
                --pending_;
            }
            // Outside the lock: a callback may well send the next request.
            if (callback) {
                callback(response);
            }
        });
}

std::size_t CurlHttpClient::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

void CurlHttpClient::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        PostAnswer(Perform(job.request), std::move(job.callback));
    }
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request) const {
    HttpResponse response;
    std::unique_ptr<CURL, CurlEasyDeleter> handle(curl_easy_init());
    if (!handle) {
        response.error = "could not create an HTTP transfer";
        return response;
    }
    CURL* curl = handle.get();
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, CurlListDeleter> headers;

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Only plain web addresses: a setting must not be able to make the game
    // read local files or speak other protocols.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    const auto timeout = static_cast<long>(UsableHttpTimeout(request.timeout).count());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    // Signals cannot interrupt a worker thread safely; time-outs then rely on
    // the threaded resolver.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);

    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_slist* list = nullptr;
        if (!request.contentType.empty()) {
            const std::string header = "Content-Type: " + request.contentType;
            list = curl_slist_append(list, header.c_str());
        }
        // A body is sent whole at once; curl's "Expect: 100-continue" pause
        // would only add a round trip.
        list = curl_slist_append(list, "Expect:");
        headers.reset(list);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode code = Transfer(multi_, curl, stopping_);
    if (code != CURLE_OK) {
        response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        response.body.clear();
        return response;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace mg::platform
