// The desktop exchange's blocking (full-screen) ads: the auction, the ad on
// the AdScreen with its events as it plays, and its end.
#include "platform/java/DesktopExchange.h"
#include "platform/java/DesktopExchangeParts.h"

#include <spdlog/spdlog.h>

namespace mg::platform::java {

// Only queues the request: the listener hears nothing until Update has carried it through the
// auction. Outcome and length are read from the settings now, so a later settings change does not
// touch an ad already waiting.
void DesktopExchange::ShowBlockingAd(const JavaRef& request, const JavaRef& listener) {
    auto ad = std::make_unique<BlockingRequest>();
    static int nextId = 0;
    ad->id = ++nextId;
    ad->request = request;
    ad->listener = listener;
    ad->outcome =
        config_.settings ? config_.settings->GetString("ads.exchange.outcome", "video") : "video";
    ad->videoSeconds =
        config_.settings ? config_.settings->GetDouble("ads.exchange.videoSeconds", 15.0) : 15.0;
    requests_.push_back(std::move(ad));
}

// Unlike a blocking ad, an inline one is answered completely within this call, with no auction and
// no part in Update.
void DesktopExchange::ShowInline(const JavaRef& listener) {
    InvokeProxy(listener, "onAdResponse",
                {JavaRef(WithFields(kResponse, {{"type", std::string("static")},
                                                {"network", std::string("desktop")},
                                                {"width", 320},
                                                {"height", 50}}))});
    // The list is held here as well as in the controller's field, so the loop below sees the
    // listeners that were added to it during onAdRendered. That is why the events come after that
    // call.
    auto listeners = MakeObject(std::string(kList));
    auto controller = WithFields(
        kController, {{"duration", 0.0f}, {"volume", 0}, {"listeners", JavaRef(listeners)}});
    inlineControllers_.push_back(controller);
    InvokeProxy(listener, "onAdRendered", {JavaRef(controller)});
    for (auto event : {"LOADED", "IMPRESSION"}) {
        // Iterates over a copy, because a listener may change the list while it handles the event.
        for (const auto& proxy : std::vector<JavaRef>(listeners->elements)) {
            InvokeProxy(proxy, "onAdEvent", {constants_->Event(event)});
        }
    }
}

// Drives each request from Auction to Playing to Ended. A request takes one branch per call, so an
// ad answered in this step starts to count its playing time in the next one.
void DesktopExchange::Update(double seconds) {
    // Callbacks may ask for another ad: it joins the list and waits its turn.
    const std::size_t count = requests_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference stays good if a callback adds a request: the vector may move its pointers,
        // but not the objects they own.
        BlockingRequest& ad = *requests_[i];
        if (ad.stage == BlockingRequest::Stage::Auction) {
            ad.waited += seconds;
            if (ad.waited >= kAuctionSeconds) {
                Answer(ad);
            }
        } else if (ad.stage == BlockingRequest::Stage::Playing) {
            Play(ad, seconds);
        }
    }
    // Ended requests are removed only here, after the loop, so the indexes and references used
    // above hold while callbacks end ads.
    std::erase_if(requests_,
                  [](const auto& ad) { return ad->stage == BlockingRequest::Stage::Ended; });
}

// Ends the auction with either one onError or the sequence onAdResponse, onAdRendered, LOADED,
// IMPRESSION. Initialization is checked now and not when the ad was requested, so it may still
// happen during the wait.
void DesktopExchange::Answer(BlockingRequest& ad) {
    if (!initialized_) {
        Fail(ad, "NOT_INITIALIZED", "Nimbus has not been initialized");
        return;
    }
    if (ad.outcome != "video" && ad.outcome != "still") {
        if (ad.outcome != "nobid" && ad.outcome != "error") {
            spdlog::warn("Unknown ads.exchange.outcome \"{}\"; the desktop exchange answers no bid",
                         ad.outcome);
        }
        // An unknown outcome has been logged above and takes the no-bid branch.
        ad.outcome == "error" ? Fail(ad, "NETWORK_ERROR", "The exchange could not be reached")
                              : Fail(ad, "NO_BID", "No bid");
        return;
    }
    ad.still = ad.outcome == "still";
    const float duration = ad.still ? 0.0f : static_cast<float>(ad.videoSeconds);
    InvokeProxy(
        ad.listener, "onAdResponse",
        {JavaRef(WithFields(kResponse, {{"type", std::string(ad.still ? "static" : "video")},
                                        {"network", std::string("desktop")},
                                        {"placementId", Field(ad.request, "position")},
                                        {"width", 320},
                                        {"height", 480},
                                        {"isInterstitial", true},
                                        {"isMraid", ad.still},
                                        {"markup", std::string()}}))});
    ad.controller =
        WithFields(kController, {{"duration", duration},
                                 {"volume", 100},
                                 {"listeners", JavaRef(MakeObject(std::string(kList)))}});
    // The controller and this stage are set before onAdRendered hands the controller out, because
    // Destroy ignores an ad that is not Playing.
    ad.stage = BlockingRequest::Stage::Playing;
    if (auto* screen = Screen()) {
        // The screen's callback keeps the id, not a reference, since the request may have been
        // erased by the time it runs; an id that is no longer listed does nothing.
        const int id = ad.id;
        const int seconds =
            ad.still ? CeilSeconds(staticDismissTimeoutMs_ / 1000.0) : CeilSeconds(ad.videoSeconds);
        screen->Show(ad.still ? "Still" : "Video", seconds, [this, id] {
            for (auto& each : requests_) {
                if (each->id == id) {
                    Destroy(*each);
                }
            }
        });
    }
    InvokeProxy(ad.listener, "onAdRendered", {JavaRef(ad.controller)});
    // Sent after onAdRendered, where a listener first receives the controller and can register on
    // it. If it destroyed the ad there, the list is already empty and these reach no one.
    Emit(ad, "LOADED");
    Emit(ad, "IMPRESSION");
}

// The stage changes before the listener is called, so the request is already over if the callback
// comes back into this class. Update removes it later.
void DesktopExchange::Fail(BlockingRequest& ad, std::string_view kind, const std::string& message) {
    ad.stage = BlockingRequest::Stage::Ended;
    auto cause = WithFields("java.lang.Throwable", {{"message", std::string("desktop exchange")}});
    auto error = WithFields(
        kError,
        {{"errorType", constants_->Error(kind)}, {"message", message}, {"cause", JavaRef(cause)}});
    InvokeProxy(ad.listener, "onError", {JavaRef(error)});
}

void DesktopExchange::Play(BlockingRequest& ad, double seconds) {
    ad.played += seconds;
    if (ad.still) {
        // A timeout of 5000 closes the still once 5 seconds have been played; zero or less turns
        // the automatic close off.
        if (staticDismissTimeoutMs_ > 0 && ad.played * 1000.0 >= staticDismissTimeoutMs_) {
            Destroy(ad);
            return;
        }
    } else {
        const double duration = ad.videoSeconds;
        // A loop, so that one long step still sends every quartile it passed, in order. For a 15
        // second video the first two are due at 3.75 and 7.5 seconds, and a first step of 8
        // seconds sends both.
        while (ad.quartilesSent < kQuartiles.size() &&
               ad.played >= duration * 0.25 * static_cast<double>(ad.quartilesSent + 1)) {
            Emit(ad, kQuartiles[ad.quartilesSent++]);
        }
        // The flag keeps COMPLETED to a single event when dismissOnComplete_ is off and the ad
        // goes on playing past its end.
        if (!ad.completed && ad.played >= duration) {
            ad.completed = true;
            Emit(ad, "COMPLETED");
            if (dismissOnComplete_) {
                Destroy(ad);
                return;
            }
        }
    }
    RefreshScreen(ad);
}

void DesktopExchange::RefreshScreen(const BlockingRequest& ad) {
    if (auto* screen = Screen()) {
        const double total = ad.still ? staticDismissTimeoutMs_ / 1000.0 : ad.videoSeconds;
        screen->SetSecondsLeft(CeilSeconds(total - ad.played));
    }
}

void DesktopExchange::Emit(const BlockingRequest& ad, std::string_view event) {
    const auto listeners = Field(ad.controller, "listeners").AsObject();
    auto* list = AsDesktop(listeners);
    if (list == nullptr) {
        return;
    }
    // A listener may remove itself while it hears the event.
    for (const auto& proxy : std::vector<JavaRef>(list->elements)) {
        InvokeProxy(proxy, "onAdEvent", {constants_->Event(event)});
    }
}

// Does nothing unless the ad is playing, so repeated calls send DESTROYED once. The stage is
// changed first, which also stops a listener that calls back in from starting over.
void DesktopExchange::Destroy(BlockingRequest& ad) {
    if (ad.stage != BlockingRequest::Stage::Playing) {
        return;
    }
    ad.stage = BlockingRequest::Stage::Ended;
    if (auto* screen = Screen()) {
        screen->Hide();
    }
    // Must come before DropListeners, which empties the list that Emit reads.
    Emit(ad, "DESTROYED");
    DropListeners(ad.controller);
}

// A destroyed controller lets its listeners go, as the SDK's does. Here that
// also breaks the ring controller → listener → controller, which Java's
// collector would find but shared ownership never frees.
void DesktopExchange::DropListeners(const JavaRef& controller) {
    if (auto* list = AsDesktop(Field(controller, "listeners").AsObject())) {
        list->elements.clear();
    }
}

// Gives null when no listed request has this controller. The pointer is good only until Update
// erases the request, so it should not be kept.
DesktopExchange::BlockingRequest* DesktopExchange::ForController(const JavaRef& controller) {
    for (auto& ad : requests_) {
        if (ad->controller == controller) {
            return ad.get();
        }
    }
    return nullptr;
}

}  // namespace mg::platform::java
