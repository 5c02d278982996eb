/*
 * Plays the ad SDK and the bits of Android it needs by matching Java class and method names as
 * plain strings. Static calls enter at CallStatic and instance calls at Call, which pass Nimbus,
 * manager, controller and list work to a helper each; a name that matches nothing answers null.
 * Calls, object creation and field writes are recorded before they act, while field reads and new
 * proxies are not. The helpers share the initialized flag, the Nimbus settings and the list of
 * blocking ads. Nimbus.initialize has to come first, or makeRequest reports an error to its
 * listener.
 */
#include "platform/java/DesktopExchange.h"

#include "platform/java/DesktopExchangeParts.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace mg::platform::java {

// The activity is made once and kept, so every read of currentActivity hands out the same object
// and equals holds between them.
DesktopExchange::DesktopExchange(Config config)
    : config_(std::move(config)),
      constants_(std::make_unique<Constants>()),
      activity_(MakeObject(std::string(kActivity))) {}

// Every ad still up goes with the exchange. The screen is not touched: the
// exchange goes with its scene, and so does the screen, which may already be
// gone.
DesktopExchange::~DesktopExchange() {
    // Two loops are needed because blocking ads keep their controller inside their request, while
    // banners are held as bare controllers.
    for (const auto& ad : requests_) {
        DropListeners(ad->controller);
    }
    for (const auto& controller : inlineControllers_) {
        DropListeners(controller);
    }
}

// Names are copied into strings because the views may not outlive the call. The stored arguments
// hold shared handles, so objects passed in stay alive until ClearCalls, and the list grows until
// then.
void DesktopExchange::Record(JavaCall::Kind kind, std::string_view className,
                             std::string_view method, const JavaArgs& args) {
    calls_.push_back({kind, std::string(className), std::string(method), args});
}

// Asks the callback each time instead of keeping a pointer, since the screen can come and go with
// its scene. Callers must handle null.
AdScreen* DesktopExchange::Screen() const {
    return config_.screen ? config_.screen() : nullptr;
}

// --- statics ---

JavaValue DesktopExchange::CallStatic(std::string_view cls, std::string_view method,
                                      const JavaArgs& args) {
    // Recorded before the dispatch, so calls a listener makes in response land after the one that
    // caused them.
    Record(JavaCall::Kind::Static, cls, method, args);
    if (cls == kNimbus) {
        return NimbusStatic(method, args);
    }
    if (cls == kFan || cls == kManager) {
        return {};  // demand set-up, the app, blocked domains, the session: accepted
    }
    if (cls == kRenderer) {
        // Renderer switches are static in the SDK, so they are kept on the exchange rather than on
        // one ad, and stay until set again.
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
        // Keeps the caller's own bid request and gives the wrapper the same four field names as
        // MakeRequest, so the getters in Call work on either.
        if (method == "wrap") {
            return WithFields(kRequest, {{"request", Arg(args, 0)},
                                         {"position", std::string()},
                                         {"instlOrientation", 0},
                                         {"requestUrl", std::string()}});
        }
    }
    // lround rounds halves away from zero: 50 dp at density 2.75 is 137.5, giving 138 px, and 138
    // px back is 50.18, giving 50 dp. The density check avoids a division by zero; pxToDp then
    // answers null.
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
    // The first argument is not read. Setting the flag is what lets makeRequest get past
    // NOT_INITIALIZED.
    if (method == "initialize") {
        initialized_ = true;
        nimbus_["publisherKey"] = Arg(args, 1);
        nimbus_["apiKey"] = Arg(args, 2);
        return {};
    }
    // Each setter is paired with the key its getter looks up below, so a key renamed here must be
    // renamed there too.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kSetters = {
        {{"setTestMode", "testMode"}, {"setCOPPA", "coppa"}, {"setSessionId", "sessionId"}}};
    for (const auto& [setter, key] : kSetters) {
        if (method == setter) {
            nimbus_[std::string(key)] = Arg(args, 0);
            return {};
        }
    }
    // Uses find, so asking for a setting that was never given adds no entry. It yields null, which
    // the getters turn into false or an empty string.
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

// Builds the nested request the SDK would: a request object holding a bid request, which holds an
// array of one impression. A position that is not text, such as a number, is stored as an empty
// string.
JavaRef DesktopExchange::MakeRequest(const JavaValue& position, bool interstitial) {
    auto impression =
        WithFields(kImpression, {{"instl", interstitial ? 1 : 0},
                                 {"secure", 1},
                                 {"banner", JavaRef(MakeObject(std::string(kBanner)))}});
    // Only interstitials may carry video; a banner request has no video field, so reading it gives
    // null.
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
    // Null both for a null target and for an object that is not one of the exchange's own. Such a
    // call is still recorded, under the class name "null".
    auto* object = AsDesktop(target);
    Record(JavaCall::Kind::Instance, object ? object->ClassName() : "null", method, args);
    if (object == nullptr) {
        return {};
    }
    // Handled before the class checks so that it works on every object. It compares handles, which
    // suits enum constants because each exists once; against a null argument it is false.
    if (method == "equals") {
        return target == Arg(args, 0).AsObject();
    }
    // Class-specific branches must stay ahead of the generic addView and set handling. A request's
    // setInterstitialOrientation, for instance, has to write instlOrientation, the field its
    // getter reads, not InterstitialOrientation.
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
    // A fresh layout is made on each call, so two lookups of the same id are not equal.
    if (cls == kActivity && method == "findViewById") {
        return JavaRef(WithFields("android.widget.FrameLayout", {{"id", Arg(args, 0)}}));
    }
    // Children are kept in the order added, on any class that was not answered above.
    if (method == "addView") {
        object->elements.push_back(Arg(args, 0).AsObject());
        return {};
    }
    // Returns the one paint made with the drawable, so a colour set on it can be read back through
    // the drawable.
    if (cls == kShapeDrawable && method == "getPaint") {
        return Field(target, "paint");
    }
    // Plain setters (setOrientation, setGravity, setColor, setBounds...) keep
    // what they were given under the property's name ("Gravity"; "Bounds0"
    // to "Bounds3" for several), so a test can read the view back.
    if (method.starts_with("set")) {
        const std::string property(method.substr(3));
        for (std::size_t i = 0; i < args.size(); ++i) {
            object->fields[args.size() == 1 ? property : property + std::to_string(i)] = args[i];
        }
    }
    return {};
}

JavaValue DesktopExchange::ManagerCall(std::string_view method, const JavaArgs& args) {
    if (method == "showBlockingAd") {
        ShowBlockingAd(Arg(args, 0).AsObject(), Arg(args, 2).AsObject());
    } else if (method == "showAd") {
        // The listener is the last argument. With no arguments the index wraps round to a huge
        // value, which Arg answers with null.
        ShowInline(Arg(args, args.size() - 1).AsObject());
    } else if (method == "makeRequest") {
        // The listener hears back before this call returns, with no auction wait.
        const auto listener = Arg(args, 2).AsObject();
        const std::string outcome =
            config_.settings ? config_.settings->GetString("ads.exchange.outcome", "video")
                             : "video";
        // A missing initialize decides the error kind first, even when the setting asks for nobid.
        // Other outcomes, still included, get a response of type video.
        if (outcome == "nobid" || outcome == "error" || !initialized_) {
            // A local request that just carries the listener into Fail; it is not added to the
            // blocking ads, so it does not make the exchange Busy.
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

// Call has already checked that the controller is one of the exchange's objects, which is why
// object is used here without a null test.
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
        // A controller with no matching blocking ad is left alone, so destroying it has no effect.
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
        // Matches by identity and removes the first hit only: taking A from [A, B, A] leaves [B,
        // A]. The answer tells whether anything was removed, as in Java's list.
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
    // The write is recorded even when the target is null and nothing is stored.
    Record(JavaCall::Kind::SetField, object ? object->ClassName() : "null", field, {value});
    if (object != nullptr) {
        object->fields[std::string(field)] = value;
    }
}

JavaValue DesktopExchange::GetStaticField(std::string_view cls, std::string_view field) {
    // Answered here because the activity belongs to the exchange; the other static fields come
    // from the constant tables.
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
    // Classes that need no starting fields; their constructor arguments are recorded but not kept
    // on the object. A class not handled here gives null, the bridge's sign that it cannot be
    // made.
    static constexpr std::array<std::string_view, 4> kPlain = {kManager, kApp, kLinearLayout,
                                                               kOvalShape};
    if (std::find(kPlain.begin(), kPlain.end(), cls) != kPlain.end()) {
        return MakeObject(std::string(cls));
    }
    return nullptr;
}

// The interface name becomes the proxy's class name. The proxy shares ownership of the handler,
// and with a null handler its calls answer null.
JavaRef DesktopExchange::NewProxy(std::string_view interfaceName,
                                  std::shared_ptr<JavaProxyHandler> handler) {
    return std::make_shared<DesktopProxy>(std::string(interfaceName), std::move(handler));
}

void DesktopExchange::RunOnUiThread(const JavaRef& activity, std::function<void()> step) {
    // Recorded as an instance call on the activity, ahead of whatever the step itself calls. The
    // step has finished by the time this returns.
    Record(JavaCall::Kind::Instance, activity ? activity->ClassName() : "null", "runOnUiThread",
           {});
    // The desktop's UI thread is the main loop, which is where we are.
    if (step) {
        step();
    }
}

}  // namespace mg::platform::java
