#include "platform/java/DesktopExchange.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cmath>

namespace mg::platform::java {
namespace {

constexpr std::string_view kNimbus = "com.adsbynimbus.Nimbus";
constexpr std::string_view kFan = "com.adsbynimbus.request.FANDemandProvider";
constexpr std::string_view kManager = "com.adsbynimbus.NimbusAdManager";
constexpr std::string_view kRenderer = "com.adsbynimbus.render.BlockingAdRenderer";
constexpr std::string_view kRequest = "com.adsbynimbus.request.NimbusRequest";
constexpr std::string_view kResponse = "com.adsbynimbus.request.NimbusResponse";
constexpr std::string_view kError = "com.adsbynimbus.NimbusError";
constexpr std::string_view kErrorType = "com.adsbynimbus.NimbusError$ErrorType";
constexpr std::string_view kController = "com.adsbynimbus.render.AdController";
constexpr std::string_view kAdEvent = "com.adsbynimbus.render.AdEvent";
constexpr std::string_view kFormat = "com.adsbynimbus.openrtb.request.Format";
constexpr std::string_view kPosition = "com.adsbynimbus.openrtb.request.Position$Companion";
constexpr std::string_view kApp = "com.adsbynimbus.openrtb.request.App";
constexpr std::string_view kBidRequest = "com.adsbynimbus.openrtb.request.BidRequest";
constexpr std::string_view kImpression = "com.adsbynimbus.openrtb.request.Impression";
constexpr std::string_view kBanner = "com.adsbynimbus.openrtb.request.Banner";
constexpr std::string_view kVideo = "com.adsbynimbus.openrtb.request.Video";
constexpr std::string_view kActivity = "android.app.Activity";
constexpr std::string_view kLinearLayout = "android.widget.LinearLayout";
constexpr std::string_view kLayoutParams = "android.widget.LinearLayout$LayoutParams";
constexpr std::string_view kShapeDrawable = "android.graphics.drawable.ShapeDrawable";
constexpr std::string_view kOvalShape = "android.graphics.drawable.shapes.OvalShape";
constexpr std::string_view kPaint = "android.graphics.Paint";
constexpr std::string_view kList = "java.util.ArrayList";

constexpr std::array<std::string_view, 11> kEventNames = {
    "LOADED",   "IMPRESSION",     "CLICKED",   "PAUSED",         "RESUMED",  "FIRST_QUARTILE",
    "MIDPOINT", "THIRD_QUARTILE", "COMPLETED", "VOLUME_CHANGED", "DESTROYED"};
constexpr std::array<std::string_view, 6> kErrorNames = {"NOT_INITIALIZED",  "NO_BID",
                                                         "NETWORK_ERROR",    "RENDERER_ERROR",
                                                         "CONTROLLER_ERROR", "WEBVIEW_ERROR"};
constexpr std::array<std::string_view, 3> kQuartiles = {"FIRST_QUARTILE", "MIDPOINT",
                                                        "THIRD_QUARTILE"};

struct FormatSize {
    std::string_view name;
    int w, h;
};
constexpr std::array<FormatSize, 7> kFormats = {{{"BANNER_300_50", 300, 50},
                                                 {"BANNER_320_50", 320, 50},
                                                 {"HALF_SCREEN", 300, 600},
                                                 {"INTERSTITIAL_LAND", 480, 320},
                                                 {"INTERSTITIAL_PORT", 320, 480},
                                                 {"LEADERBOARD", 728, 90},
                                                 {"LETTERBOX", 300, 250}}};

// The OpenRTB codes, which differ from the bridge's off-device fallbacks, so
// a test sees that positions are really read through the bridge.
struct PositionCode {
    std::string_view name;
    int code;
};
constexpr std::array<PositionCode, 7> kPositions = {{{"POSITION_UNKNOWN", 0},
                                                     {"ABOVE_THE_FOLD", 1},
                                                     {"BELOW_THE_FOLD", 3},
                                                     {"HEADER", 4},
                                                     {"FOOTER", 5},
                                                     {"SIDEBAR", 6},
                                                     {"FULL_SCREEN", 7}}};

// android.view.Gravity and android.R.id values, as the platform defines them.
constexpr int kGravityTop = 48;
constexpr int kGravityBottom = 80;
constexpr int kContentViewId = 16908290;
constexpr int kVertical = 1;
constexpr int kMatchParent = -1;

JavaValue Arg(const JavaArgs& args, std::size_t index) {
    return index < args.size() ? args[index] : JavaValue();
}

JavaValue Field(const JavaRef& target, std::string_view name) {
    if (auto* object = AsDesktop(target)) {
        if (const auto it = object->fields.find(name); it != object->fields.end()) {
            return it->second;
        }
    }
    return {};
}

std::shared_ptr<DesktopObject> WithFields(
    std::string_view className, std::initializer_list<std::pair<const char*, JavaValue>> fields) {
    auto object = MakeObject(std::string(className));
    for (const auto& [name, value] : fields) {
        object->fields[name] = value;
    }
    return object;
}

void InvokeProxy(const JavaRef& proxy, std::string_view method, const JavaArgs& args) {
    if (auto* target = dynamic_cast<DesktopProxy*>(proxy.get())) {
        target->Invoke(method, args);
    }
}

int CeilSeconds(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<int>(std::ceil(seconds - 1e-9));
}

}  // namespace

// The SDK's and the platform's static constants, made once.
class DesktopExchange::Constants {
  public:
    Constants() {
        for (auto name : kEventNames) {
            events_[std::string(name)] = WithFields(kAdEvent, {{"name", std::string(name)}});
        }
        for (auto name : kErrorNames) {
            errors_[std::string(name)] = WithFields(kErrorType, {{"name", std::string(name)}});
        }
        for (const auto& format : kFormats) {
            formats_[std::string(format.name)] =
                WithFields(kFormat, {{"w", format.w}, {"h", format.h}});
        }
    }

    JavaRef Event(std::string_view name) const { return Find(events_, name); }
    JavaRef Error(std::string_view name) const { return Find(errors_, name); }

    JavaValue Static(std::string_view cls, std::string_view field) const {
        if (cls == kAdEvent) {
            return Event(field);
        }
        if (cls == kErrorType) {
            return Error(field);
        }
        if (cls == kFormat) {
            return Find(formats_, field);
        }
        if (cls == kPosition) {
            for (const auto& position : kPositions) {
                if (position.name == field) {
                    return position.code;
                }
            }
        }
        if (cls == "android.view.Gravity") {
            return field == "TOP"      ? JavaValue(kGravityTop)
                   : field == "BOTTOM" ? JavaValue(kGravityBottom)
                                       : JavaValue();
        }
        if (cls == "android.R$id" && field == "content") {
            return kContentViewId;
        }
        if (cls == kLinearLayout && field == "VERTICAL") {
            return kVertical;
        }
        if (cls == kLayoutParams && field == "MATCH_PARENT") {
            return kMatchParent;
        }
        return {};
    }

  private:
    using Table = std::map<std::string, JavaRef, std::less<>>;
    static JavaRef Find(const Table& table, std::string_view name) {
        const auto it = table.find(name);
        return it == table.end() ? nullptr : it->second;
    }
    Table events_, errors_, formats_;
};

struct DesktopExchange::BlockingRequest {
    enum class Stage { Auction, Playing, Ended };

    int id = 0;
    JavaRef request;
    JavaRef listener;
    std::string outcome;
    double videoSeconds = 15.0;
    Stage stage = Stage::Auction;
    double waited = 0.0;
    double played = 0.0;
    bool still = false;
    std::size_t quartilesSent = 0;
    bool completed = false;
    std::shared_ptr<DesktopObject> controller;
};

DesktopExchange::DesktopExchange(Config config)
    : config_(std::move(config)),
      constants_(std::make_unique<Constants>()),
      activity_(MakeObject(std::string(kActivity))) {}

DesktopExchange::~DesktopExchange() {
    for (auto& ad : requests_) {
        if (ad->stage == BlockingRequest::Stage::Playing) {
            if (auto* screen = Screen()) {
                screen->Hide();
            }
        }
    }
}

void DesktopExchange::Record(JavaCall::Kind kind, std::string_view className,
                             std::string_view method, const JavaArgs& args) {
    calls_.push_back({kind, std::string(className), std::string(method), args});
}

AdScreen* DesktopExchange::Screen() const {
    return config_.screen ? config_.screen() : nullptr;
}

// --- statics ---

JavaValue DesktopExchange::CallStatic(std::string_view cls, std::string_view method,
                                      const JavaArgs& args) {
    Record(JavaCall::Kind::Static, cls, method, args);
    if (cls == kNimbus) {
        return NimbusStatic(method, args);
    }
    if (cls == kFan || cls == kManager) {
        return {};  // demand set-up, the app, blocked domains, the session: accepted
    }
    if (cls == kRenderer) {
        if (method == "setDismissOnComplete") {
            dismissOnComplete_ = Arg(args, 0).AsBool();
        } else if (method == "setStaticDismissTimeout") {
            staticDismissTimeoutMs_ = Arg(args, 0).AsInt();
        }
        return {};
    }
    if (cls == kRequest) {
        if (method == "forInterstitialAd") {
            return MakeRequest(Arg(args, 0), true);
        }
        if (method == "forBannerAd") {
            return MakeRequest(Arg(args, 0), false);
        }
        if (method == "wrap") {
            return WithFields(kRequest, {{"request", Arg(args, 0)},
                                         {"position", std::string()},
                                         {"instlOrientation", 0},
                                         {"requestUrl", std::string()}});
        }
    }
    if (cls == kController) {
        const double density = Arg(args, 0).AsDouble();
        const double amount = Arg(args, 1).AsDouble();
        if (method == "dpToPx") {
            return static_cast<std::int32_t>(std::lround(amount * density));
        }
        if (method == "pxToDp" && density > 0.0) {
            return static_cast<std::int32_t>(std::lround(amount / density));
        }
    }
    return {};
}

JavaValue DesktopExchange::NimbusStatic(std::string_view method, const JavaArgs& args) {
    if (method == "initialize") {
        initialized_ = true;
        nimbus_["publisherKey"] = Arg(args, 1);
        nimbus_["apiKey"] = Arg(args, 2);
        return {};
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kSetters = {
        {{"setTestMode", "testMode"}, {"setCOPPA", "coppa"}, {"setSessionId", "sessionId"}}};
    for (const auto& [setter, key] : kSetters) {
        if (method == setter) {
            nimbus_[std::string(key)] = Arg(args, 0);
            return {};
        }
    }
    const auto stored = [this](std::string_view key) {
        const auto it = nimbus_.find(key);
        return it == nimbus_.end() ? JavaValue() : it->second;
    };
    if (method == "isTestMode")
        return stored("testMode").AsBool();
    if (method == "isCOPPA")
        return stored("coppa").AsBool();
    if (method == "getSessionId")
        return stored("sessionId").AsString();
    if (method == "getApiKey")
        return stored("apiKey").AsString();
    if (method == "getPublisherKey")
        return stored("publisherKey").AsString();
    if (method == "getUserAgent")
        return "Marlowgate desktop exchange";
    if (method == "getId")
        return "desktop-exchange";
    return {};
}

JavaRef DesktopExchange::MakeRequest(const JavaValue& position, bool interstitial) {
    auto impression =
        WithFields(kImpression, {{"instl", interstitial ? 1 : 0},
                                 {"secure", 1},
                                 {"banner", JavaRef(MakeObject(std::string(kBanner)))}});
    if (interstitial) {
        impression->fields["video"] = JavaRef(MakeObject(std::string(kVideo)));
    }
    auto bid = MakeObject(std::string(kBidRequest));
    bid->fields["imp"] = JavaArray{impression};
    return WithFields(kRequest, {{"request", JavaRef(bid)},
                                 {"position", position.AsString()},
                                 {"instlOrientation", 0},
                                 {"requestUrl", std::string("http://127.0.0.1/desktop-exchange")}});
}

// --- instances ---

JavaValue DesktopExchange::Call(const JavaRef& target, std::string_view method,
                                const JavaArgs& args) {
    auto* object = AsDesktop(target);
    Record(JavaCall::Kind::Instance, object ? object->ClassName() : "null", method, args);
    if (object == nullptr) {
        return {};
    }
    if (method == "equals") {
        return target == Arg(args, 0).AsObject();
    }
    const std::string cls = object->ClassName();
    if (cls == kManager) {
        return ManagerCall(method, args);
    }
    if (cls == kController) {
        return ControllerCall(target, method, args);
    }
    if (cls == kList) {
        return CollectionCall(*object, method, args);
    }
    if (cls == kResponse) {
        return Field(target, method);  // the response's getters are named after its fields
    }
    if ((cls == kError || cls == "java.lang.Throwable") && method == "getMessage") {
        return Field(target, "message");
    }
    if (cls == kError && method == "getCause") {
        return Field(target, "cause");
    }
    if (cls == kRequest) {
        if (method == "getInterstitialOrientation")
            return Field(target, "instlOrientation");
        if (method == "getRequestUrl")
            return Field(target, "requestUrl");
        if (method == "setInterstitialOrientation")
            object->fields["instlOrientation"] = Arg(args, 0);
        if (method == "setRequestUrl")
            object->fields["requestUrl"] = Arg(args, 0);
        return {};
    }
    if (cls == kActivity && method == "findViewById") {
        return JavaRef(WithFields("android.widget.FrameLayout", {{"id", Arg(args, 0)}}));
    }
    if (method == "addView") {
        object->elements.push_back(Arg(args, 0).AsObject());
        return {};
    }
    if (cls == kShapeDrawable && method == "getPaint") {
        return Field(target, "paint");
    }
    // Plain setters (setOrientation, setGravity, setColor, setBounds...) keep
    // what they were given, so a test can read the view or drawable back.
    if (method.starts_with("set")) {
        object->fields[std::string(method.substr(3))] =
            args.size() == 1 ? args[0] : JavaValue(JavaArray{});
        if (args.size() > 1) {
            for (std::size_t i = 0; i < args.size(); ++i) {
                object->fields[std::string(method.substr(3)) + std::to_string(i)] = args[i];
            }
        }
    }
    return {};
}

JavaValue DesktopExchange::ManagerCall(std::string_view method, const JavaArgs& args) {
    if (method == "showBlockingAd") {
        ShowBlockingAd(Arg(args, 0).AsObject(), Arg(args, 2).AsObject());
    } else if (method == "showAd") {
        ShowInline(Arg(args, args.size() - 1).AsObject());
    } else if (method == "makeRequest") {
        const auto listener = Arg(args, 2).AsObject();
        const std::string outcome =
            config_.settings ? config_.settings->GetString("ads.exchange.outcome", "video")
                             : "video";
        if (outcome == "nobid" || outcome == "error" || !initialized_) {
            BlockingRequest failed;
            failed.listener = listener;
            Fail(failed,
                 !initialized_        ? "NOT_INITIALIZED"
                 : outcome == "nobid" ? "NO_BID"
                                      : "NETWORK_ERROR",
                 outcome == "nobid" ? "No bid" : "The exchange could not be reached");
        } else {
            InvokeProxy(listener, "onAdResponse",
                        {JavaRef(WithFields(kResponse, {{"type", std::string("video")},
                                                        {"network", std::string("desktop")}}))});
        }
    }
    return {};
}

JavaValue DesktopExchange::ControllerCall(const JavaRef& controller, std::string_view method,
                                          const JavaArgs& args) {
    auto* object = AsDesktop(controller);
    if (method == "listeners")
        return Field(controller, "listeners");
    if (method == "getDuration")
        return Field(controller, "duration");
    if (method == "getVolume")
        return Field(controller, "volume");
    if (method == "setVolume") {
        object->fields["volume"] = Arg(args, 0);
    } else if (method == "destroy") {
        if (auto* ad = ForController(controller)) {
            Destroy(*ad);
        }
    }
    return {};
}

JavaValue DesktopExchange::CollectionCall(DesktopObject& list, std::string_view method,
                                          const JavaArgs& args) {
    const auto item = Arg(args, 0).AsObject();
    if (method == "add") {
        list.elements.push_back(item);
        return true;
    }
    if (method == "remove") {
        const auto it = std::find(list.elements.begin(), list.elements.end(), item);
        if (it == list.elements.end()) {
            return false;
        }
        list.elements.erase(it);
        return true;
    }
    if (method == "clear") {
        list.elements.clear();
    }
    return {};
}

// --- fields and objects ---

JavaValue DesktopExchange::GetField(const JavaRef& target, std::string_view field) {
    return Field(target, field);
}

void DesktopExchange::SetField(const JavaRef& target, std::string_view field,
                               const JavaValue& value) {
    auto* object = AsDesktop(target);
    Record(JavaCall::Kind::SetField, object ? object->ClassName() : "null", field, {value});
    if (object != nullptr) {
        object->fields[std::string(field)] = value;
    }
}

JavaValue DesktopExchange::GetStaticField(std::string_view cls, std::string_view field) {
    if (cls == kEnginePlayerClass && field == "currentActivity") {
        return JavaRef(activity_);
    }
    return constants_->Static(cls, field);
}

JavaRef DesktopExchange::NewObject(std::string_view cls, const JavaArgs& args) {
    Record(JavaCall::Kind::New, cls, "<init>", args);
    if (cls == kShapeDrawable) {
        return WithFields(
            cls, {{"shape", Arg(args, 0)}, {"paint", JavaRef(MakeObject(std::string(kPaint)))}});
    }
    if (cls == kLayoutParams) {
        return WithFields(cls, {{"width", Arg(args, 0)}, {"height", Arg(args, 1)}});
    }
    static constexpr std::array<std::string_view, 4> kPlain = {kManager, kApp, kLinearLayout,
                                                               kOvalShape};
    if (std::find(kPlain.begin(), kPlain.end(), cls) != kPlain.end()) {
        return MakeObject(std::string(cls));
    }
    return nullptr;
}

JavaRef DesktopExchange::NewProxy(std::string_view interfaceName,
                                  std::shared_ptr<JavaProxyHandler> handler) {
    return std::make_shared<DesktopProxy>(std::string(interfaceName), std::move(handler));
}

void DesktopExchange::RunOnUiThread(const JavaRef& activity, std::function<void()> step) {
    Record(JavaCall::Kind::Instance, activity ? activity->ClassName() : "null", "runOnUiThread",
           {});
    // The desktop's UI thread is the main loop, which is where we are.
    if (step) {
        step();
    }
}

// --- the blocking ad ---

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

void DesktopExchange::ShowInline(const JavaRef& listener) {
    InvokeProxy(listener, "onAdResponse",
                {JavaRef(WithFields(kResponse, {{"type", std::string("static")},
                                                {"network", std::string("desktop")},
                                                {"width", 320},
                                                {"height", 50}}))});
    auto listeners = MakeObject(std::string(kList));
    auto controller = WithFields(
        kController, {{"duration", 0.0f}, {"volume", 0}, {"listeners", JavaRef(listeners)}});
    InvokeProxy(listener, "onAdRendered", {JavaRef(controller)});
    for (auto event : {"LOADED", "IMPRESSION"}) {
        for (const auto& proxy : std::vector<JavaRef>(listeners->elements)) {
            InvokeProxy(proxy, "onAdEvent", {constants_->Event(event)});
        }
    }
}

void DesktopExchange::Update(double seconds) {
    // Callbacks may ask for another ad: it joins the list and waits its turn.
    const std::size_t count = requests_.size();
    for (std::size_t i = 0; i < count; ++i) {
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
    std::erase_if(requests_,
                  [](const auto& ad) { return ad->stage == BlockingRequest::Stage::Ended; });
}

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
    ad.stage = BlockingRequest::Stage::Playing;
    if (auto* screen = Screen()) {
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
    Emit(ad, "LOADED");
    Emit(ad, "IMPRESSION");
}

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
        if (staticDismissTimeoutMs_ > 0 && ad.played * 1000.0 >= staticDismissTimeoutMs_) {
            Destroy(ad);
            return;
        }
    } else {
        const double duration = ad.videoSeconds;
        while (ad.quartilesSent < kQuartiles.size() &&
               ad.played >= duration * 0.25 * static_cast<double>(ad.quartilesSent + 1)) {
            Emit(ad, kQuartiles[ad.quartilesSent++]);
        }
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

void DesktopExchange::Destroy(BlockingRequest& ad) {
    if (ad.stage != BlockingRequest::Stage::Playing) {
        return;
    }
    ad.stage = BlockingRequest::Stage::Ended;
    if (auto* screen = Screen()) {
        screen->Hide();
    }
    Emit(ad, "DESTROYED");
}

DesktopExchange::BlockingRequest* DesktopExchange::ForController(const JavaRef& controller) {
    for (auto& ad : requests_) {
        if (ad->controller == controller) {
            return ad.get();
        }
    }
    return nullptr;
}

}  // namespace mg::platform::java
