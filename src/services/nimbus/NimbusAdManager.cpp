/*
 * Hands ad requests to the Java manager together with a proxy that carries the SDK's callbacks
 * back to a C++ listener. Non-blocking shows run on the UI thread, where a container view is built
 * first and then passed to the manager; blocking shows and plain requests call the manager
 * directly on the caller's thread. SetApp and the other setters work on static Java state, so they
 * apply across requests and not to one show.
 */
#include "services/nimbus/NimbusAdManager.h"

#include "services/nimbus/Format.h"

namespace mg::nimbus {
namespace {

using platform::java::JavaArgs;
using platform::java::JavaRef;
using platform::java::JavaValue;

// Alpha, red, green, blue from the top byte down. The value exceeds the signed 32-bit maximum, so
// it is held unsigned and cast when passed to Java, where the same bits read as -9130973.
constexpr std::uint32_t kCloseButtonColour = 0xFF74AC23u;

platform::java::JavaBridge& Java() {
    return NimbusRuntime::Bridge();
}

// Callers can then take Proxy() without a null check, and the SDK receives a real listener object
// whose callbacks do nothing.
std::shared_ptr<NimbusAdManager::Listener> OrIgnoring(
    std::shared_ptr<NimbusAdManager::Listener> listener) {
    return listener ? std::move(listener) : std::make_shared<NimbusAdManager::Listener>();
}

}  // namespace

// The listener must already be owned by a shared_ptr, or shared_from_this throws. That shared
// owner goes into the proxy's handler, which is what keeps the captured raw this valid for late
// callbacks. Showing several ads with one listener reuses its proxy as long as something still
// holds it.
JavaRef NimbusAdManager::Listener::Proxy() {
    return proxy_.GetOrMake(kNimbusAdManagerListenerInterface, shared_from_this(),
                            [this](std::string_view method, const JavaArgs& args) {
                                // A call without arguments gives a null reference, which is still
                                // wrapped and delivered. NimbusResponse and NimbusError accept
                                // that and answer with their defaults. Method names that match
                                // none of the branches are ignored.
                                const auto first = args.empty() ? nullptr : args.front().AsObject();
                                if (method == "onAdResponse") {
                                    OnAdResponse(NimbusResponse(first));
                                } else if (method == "onAdRendered") {
                                    OnAdRendered(AdController(first));
                                } else if (method == "onError") {
                                    OnError(NimbusError(first));
                                }
                            });
}

// The app object is filled in completely before setApp receives it. The two renderer calls after
// it set the dismissal behaviour of blocking ads, so that behaviour is also established here and
// not at each show.
void NimbusAdManager::SetApp(const std::string& name, const std::string& domain,
                             const std::string& bundle, const std::string& storeUrl) {
    if (!NimbusRuntime::OnAndroid()) {
        return;
    }
    const JavaRef app = Java().NewObject(kAppClass);
    Java().SetField(app, "name", name);
    Java().SetField(app, "domain", domain);
    Java().SetField(app, "bundle", bundle);
    Java().SetField(app, "storeurl", storeUrl);
    Java().CallStatic(kNimbusAdManagerClass, "setApp", {app});
    Java().CallStatic(kBlockingAdRendererClass, "setDismissOnComplete", {true});
    Java().CallStatic(kBlockingAdRendererClass, "setStaticDismissTimeout",
                      {kStaticDismissTimeoutMs});
}

void NimbusAdManager::SetBlockedAdvertiserDomains(const std::vector<std::string>& domains) {
    if (NimbusRuntime::OnAndroid()) {
        Java().CallStatic(kNimbusAdManagerClass, "setBlockedAdvertiserDomains", {domains});
    }
}

void NimbusAdManager::SetSessionId(const std::string& sessionId) {
    if (NimbusRuntime::OnAndroid()) {
        Java().CallStatic(kNimbusAdManagerClass, "setSessionId", {sessionId});
    }
}

// "content" names the framework's android.R.id.content, the root that holds the activity's own
// views, so the ad is laid over them.
void NimbusAdManager::ShowAd(const NimbusRequest& request, std::shared_ptr<Listener> listener) {
    ShowAd(request, "content", std::move(listener));
}

void NimbusAdManager::ShowAd(const NimbusRequest& request, const std::string& containerViewId,
                             std::shared_ptr<Listener> listener) {
    if (!NimbusRuntime::OnAndroid()) {
        return;
    }
    // The local proxy is a strong reference and must be captured below. The listener remembers its
    // proxy only weakly, so without the capture both could be gone before the UI thread reaches
    // showAd.
    auto proxy = OrIgnoring(std::move(listener))->Proxy();
    // Request and container name are captured as copies, because the caller's references may no
    // longer be valid when the block runs. The view is created inside the block since Android
    // views may be touched only on the UI thread.
    Java().RunOnUiThread(NimbusRuntime::CurrentActivity(), [request, containerViewId, proxy] {
        const JavaRef view = CreateAdSubView(containerViewId, request.ScreenPosition);
        Java().Call(NimbusRuntime::ManagerInstance(), "showAd", {request.JavaObject, view, proxy});
    });
}

void NimbusAdManager::ShowAd(const NimbusRequest& request, std::int32_t refreshInterval,
                             const std::string& containerViewId,
                             std::shared_ptr<Listener> listener) {
    if (!NimbusRuntime::OnAndroid()) {
        return;
    }
    auto proxy = OrIgnoring(std::move(listener))->Proxy();
    // Captures by value for the same lifetime reasons as the overload above; refreshInterval goes
    // to Java unchanged, between the request and the view.
    Java().RunOnUiThread(NimbusRuntime::CurrentActivity(), [=] {
        const JavaRef view = CreateAdSubView(containerViewId, request.ScreenPosition);
        Java().Call(NimbusRuntime::ManagerInstance(), "showAd",
                    {request.JavaObject, refreshInterval, view, proxy});
    });
}

// No container is built: the manager gets the activity itself, and the request's ScreenPosition is
// not used.
void NimbusAdManager::ShowBlockingAdForCurrentActivity(const NimbusRequest& request,
                                                       std::shared_ptr<Listener> listener) {
    if (!NimbusRuntime::OnAndroid()) {
        return;
    }
    Java().Call(NimbusRuntime::ManagerInstance(), "showBlockingAd",
                {request.JavaObject, NimbusRuntime::CurrentActivity(),
                 OrIgnoring(std::move(listener))->Proxy()});
}

void NimbusAdManager::MakeRequestForCurrentActivity(const NimbusRequest& request,
                                                    std::shared_ptr<Listener> listener) {
    MakeRequest(NimbusRuntime::CurrentActivity(), request, std::move(listener));
}

void NimbusAdManager::MakeRequest(const JavaRef& context, const NimbusRequest& request,
                                  std::shared_ptr<Listener> listener) {
    if (!NimbusRuntime::OnAndroid()) {
        return;
    }
    Java().Call(NimbusRuntime::ManagerInstance(), "makeRequest",
                {context, request.JavaObject, OrIgnoring(std::move(listener))->Proxy()});
}

// The shape has to exist first, as it is the drawable's constructor argument. getPaint returns the
// drawable's own paint, so setting the colour on it recolours the drawable directly. The bounds
// are left, top, right and bottom, making an oval 500 pixels wide and high.
JavaRef NimbusAdManager::CloseButtonDrawable() {
    if (!NimbusRuntime::OnAndroid()) {
        return nullptr;
    }
    const JavaRef shape = Java().NewObject("android.graphics.drawable.shapes.OvalShape");
    const JavaRef drawable = Java().NewObject("android.graphics.drawable.ShapeDrawable", {shape});
    const JavaRef paint = Java().Call(drawable, "getPaint").AsObject();
    // Java's int is signed: the colour's bits, as Android's Color.argb gives them.
    Java().Call(paint, "setColor", {static_cast<std::int32_t>(kCloseButtonColour)});
    Java().Call(drawable, "setBounds",
                {std::int32_t{10}, std::int32_t{10}, std::int32_t{510}, std::int32_t{510}});
    return drawable;
}

// Built from the getters on each call because the codes come from the SDK on a device. Off Android
// it is 0 to TOP and 1 to BOTTOM.
std::map<std::int32_t, std::string> NimbusAdManager::PositionToGravity() {
    return {{Position::AboveTheFold(), "TOP"}, {Position::BelowTheFold(), "BOTTOM"}};
}

JavaRef NimbusAdManager::CreateAdSubView(const std::string& containerViewId,
                                         std::int32_t screenPosition) {
    const JavaRef activity = NimbusRuntime::CurrentActivity();
    // The name is looked up among the framework's ids in android.R, not the app's own resources,
    // so containerViewId must be one of those names.
    const JavaValue id = Java().GetStaticField("android.R$id", containerViewId);
    const JavaRef parent = Java().Call(activity, "findViewById", {id}).AsObject();

    const JavaRef layout = Java().NewObject("android.widget.LinearLayout", {activity});
    Java().Call(layout, "setOrientation",
                {Java().GetStaticField("android.widget.LinearLayout", "VERTICAL")});
    const JavaValue matchParent =
        Java().GetStaticField("android.widget.LinearLayout$LayoutParams", "MATCH_PARENT");
    const JavaRef params =
        Java().NewObject("android.widget.LinearLayout$LayoutParams", {matchParent, matchParent});
    Java().Call(layout, "setLayoutParams", {params});

    // Only the two fold positions have a gravity; for other codes the layout keeps its default. If
    // BELOW_THE_FOLD reads 1, a request with ScreenPosition 1 has its ad placed at the bottom.
    const auto gravities = PositionToGravity();
    if (const auto it = gravities.find(screenPosition); it != gravities.end()) {
        Java().Call(layout, "setGravity",
                    {Java().GetStaticField("android.view.Gravity", it->second)});
    }
    // The layout joins the activity's view tree before it is returned, so showAd receives a view
    // that is already attached.
    Java().Call(parent, "addView", {layout});
    return layout;
}

}  // namespace mg::nimbus
