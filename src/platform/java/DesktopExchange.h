// DesktopExchange: the ad exchange's Android SDK played in-process, under its
// Java class and method names, so the bridge above runs unchanged on the
// desktop and every outcome can be seen, waited out or closed.
//
// What it answers is a setting, read when a blocking ad is asked for:
//   ads.exchange.outcome       video | still | nobid | error   (video)
//   ads.exchange.videoSeconds  a video's length                (15)
// A blocking ad answers after a short auction: onError NO_BID or
// NETWORK_ERROR, or onAdResponse, the ad on the AdScreen, onAdRendered with
// its controller, then LOADED and IMPRESSION; a video's quartiles and
// COMPLETED follow as it plays. It leaves with DESTROYED: a video at its end
// when the renderer dismisses on complete, a still after the renderer's
// static dismiss timeout, either at once when the player closes it (early:
// no COMPLETED). Before Nimbus.initialize every show fails NOT_INITIALIZED.
//
// Time is game time, given to Update each frame. Every call the bridge makes
// is recorded (class, method, arguments in order) for tests; the recording
// stays in memory, so the keys passed to initialize are never logged.
#pragma once

#include "engine/system/Settings.h"
#include "platform/ads/AdScreen.h"
#include "platform/java/DesktopJavaObjects.h"
#include "platform/java/JavaBridge.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mg::platform::java {

struct JavaCall {
    enum class Kind { Static, Instance, New, SetField };
    Kind kind = Kind::Instance;
    std::string className;
    // The method, or the field written.
    std::string method;
    JavaArgs args;
};

class DesktopExchange final : public JavaBridge {
  public:
    // How long the exchange takes to answer a request.
    static constexpr double kAuctionSeconds = 0.4;

    struct Config {
        // Read at each request; null: a video of the default length.
        const engine::Settings* settings = nullptr;
        // Where ads are shown; may answer null (the ad plays unseen).
        std::function<AdScreen*()> screen;
    };

    explicit DesktopExchange(Config config);
    ~DesktopExchange() override;

    bool Available() const override { return true; }
    JavaValue CallStatic(std::string_view className, std::string_view method,
                         const JavaArgs& args) override;
    JavaValue Call(const JavaRef& target, std::string_view method, const JavaArgs& args) override;
    JavaValue GetField(const JavaRef& target, std::string_view field) override;
    void SetField(const JavaRef& target, std::string_view field, const JavaValue& value) override;
    JavaValue GetStaticField(std::string_view className, std::string_view field) override;
    JavaRef NewObject(std::string_view className, const JavaArgs& args) override;
    JavaRef NewProxy(std::string_view interfaceName,
                     std::shared_ptr<JavaProxyHandler> handler) override;
    void RunOnUiThread(const JavaRef& activity, std::function<void()> step) override;

    // Advances the auction and the ad on screen.
    void Update(double seconds);

    const std::vector<JavaCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    bool Initialized() const { return initialized_; }
    // A blocking ad is waiting for its auction or on screen.
    bool Busy() const { return !requests_.empty(); }

  private:
    struct BlockingRequest;
    class Constants;

    void Record(JavaCall::Kind kind, std::string_view className, std::string_view method,
                const JavaArgs& args);
    JavaValue NimbusStatic(std::string_view method, const JavaArgs& args);
    JavaValue ManagerCall(std::string_view method, const JavaArgs& args);
    JavaValue CollectionCall(DesktopObject& list, std::string_view method, const JavaArgs& args);
    JavaValue ControllerCall(const JavaRef& controller, std::string_view method,
                             const JavaArgs& args);
    JavaRef MakeRequest(const JavaValue& position, bool interstitial);

    void ShowBlockingAd(const JavaRef& request, const JavaRef& listener);
    void ShowInline(const JavaRef& listener);
    void Answer(BlockingRequest& ad);
    void Fail(BlockingRequest& ad, std::string_view kind, const std::string& message);
    void Play(BlockingRequest& ad, double seconds);
    void Emit(const BlockingRequest& ad, std::string_view event);
    void Destroy(BlockingRequest& ad);
    BlockingRequest* ForController(const JavaRef& controller);
    static void DropListeners(const JavaRef& controller);
    void RefreshScreen(const BlockingRequest& ad);
    AdScreen* Screen() const;

    Config config_;
    std::unique_ptr<Constants> constants_;
    std::vector<JavaCall> calls_;
    std::vector<std::unique_ptr<BlockingRequest>> requests_;
    // The banners shown, which stay up for as long as the exchange.
    std::vector<JavaRef> inlineControllers_;
    std::shared_ptr<DesktopObject> activity_;
    std::map<std::string, JavaValue, std::less<>> nimbus_;
    bool initialized_ = false;
    bool dismissOnComplete_ = false;
    int staticDismissTimeoutMs_ = 0;
};

}  // namespace mg::platform::java
