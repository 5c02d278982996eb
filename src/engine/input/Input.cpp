// The app's mouse, finger, wheel and back-key events mapped onto one pointer
// model (Input.h). The app has already dropped the mouse events SDL
// synthesises from touches, and the touches it synthesises from the mouse, so
// nothing is handled twice.
#include "engine/input/Input.h"

#include "engine/input/TapArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayout.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace mg::engine {
namespace {

// The cast is unchecked: T must be the type the Ref was filled from, as PointerDown does for the
// button, scroll and tapArea of a press. Callers test the result for null.
template <class T>
T* As(const Ref<Component>& ref) {
    return static_cast<T*>(ref.Get());
}

// Decides which nodes stop a tap from reaching what lies beneath. A node with none of these three
// components, or only inactive ones, lets the tap through.
bool CatchesTaps(const Node& node) {
    if (const auto* button = node.GetComponent<Button>(); button && button->IsActiveAndEnabled()) {
        return true;
    }
    if (const auto* scroll = node.GetComponent<ScrollView>();
        scroll && scroll->IsActiveAndEnabled()) {
        return true;
    }
    const auto* image = node.GetComponent<Image>();
    return image != nullptr && image->IsActiveAndEnabled() && image->BlocksTaps();
}

// SDL stamps its events; an unstamped one (a scripted tap) happens now.
std::uint64_t EventTime(const Event& event) {
    return event.timestampMs != 0 ? event.timestampMs : SDL_GetTicks64();
}

}  // namespace

Input::Input(const Renderer& renderer, InputSources sources)
    : renderer_(renderer), sources_(std::move(sources)) {}

Input::~Input() = default;

Vec2 Input::FromWindow(float x, float y) const {
    const SDL_FPoint canvas = renderer_.WindowToCanvas(SDL_FPoint{x, y});
    // The renderer's canvas counts y downwards and the engine upwards, so a canvas y of 0 becomes
    // kCanvasHeight. Hit tests and drag distances rely on this flip.
    return Vec2{canvas.x, Renderer::kCanvasHeight - canvas.y};
}

// Finger positions arrive as fractions of the window: 0.5 across a window 800 wide is x 400, which
// then takes the same path as a mouse position.
Vec2 Input::FromTouch(float fx, float fy) const {
    const SDL_Point window = renderer_.WindowSize();
    return FromWindow(fx * static_cast<float>(window.x), fy * static_cast<float>(window.y));
}

// Finds what a point lands on, the UI first and the world only when no UI node catches it. A hit
// therefore never carries both a UI node and a tap area.
InputHit Input::HitTest(Vec2 point) const {
    InputHit hit;
    Scene* scene = sources_.scene ? sources_.scene() : nullptr;
    if (scene == nullptr) {
        return hit;
    }
    for (Node* canvas : UiLayout::Canvases(*scene)) {
        UiLayout::Visit(
            *canvas,
            [&](const UiPlacement& placement) {
                if (CatchesTaps(*placement.node) &&
                    placement.VisibleBounds().Contains(point.x, point.y)) {
                    // Each match overwrites the one before, so the node visited last wins. The
                    // visit must run to its end for that, hence the constant true below.
                    hit.ui = placement.node;
                }
                return true;
            },
            [](const UiPlacement&) {});
    }
    if (hit.ui != nullptr) {
        hit.button = hit.ui->GetComponent<Button>();
        // The button is looked for on the hit node alone but the scroll view up the tree, so a
        // button inside a list yields both and the press can still turn into a scroll.
        hit.scroll = hit.ui->GetComponentInParent<ScrollView>();
        return hit;
    }

    // The world, through the first active camera.
    const Camera* camera = scene->Root().GetComponentInChildren<Camera>();
    if (camera == nullptr || !camera->IsActiveAndEnabled()) {
        return hit;
    }
    const Vec2 world = camera->ToWorld(point);
    for (Node* node : scene->Snapshot()) {
        TapArea* area = node->GetComponent<TapArea>();
        const BoxCollider* box = node->GetComponent<BoxCollider>();
        if (area == nullptr || box == nullptr || !area->IsActiveAndEnabled() ||
            !box->IsActiveAndEnabled() || !box->WorldBounds().Contains(world)) {
            continue;
        }
        // Later in the tree draws on top, so it wins ties.
        if (hit.tapArea == nullptr || area->Priority() >= hit.tapArea->Priority()) {
            // With priorities 1, 2, 2, 1 in tree order the third area ends up here: it ties with
            // the second, and the fourth is lower.
            hit.tapArea = area;
        }
    }
    return hit;
}

// Pointer events return false even when they hit something; only the wheel and the back key can
// return true.
bool Input::OnEvent(const Event& event) {
    switch (event.type) {
        case EventType::MouseDown:
            PointerDown(kMousePointer, FromWindow(event.position.x, event.position.y),
                        EventTime(event));
            return false;
        case EventType::MouseUp:
            PointerUp(kMousePointer, FromWindow(event.position.x, event.position.y),
                      EventTime(event));
            return false;
        case EventType::MouseMotion:
            PointerMove(kMousePointer, FromWindow(event.position.x, event.position.y),
                        EventTime(event));
            return false;
        case EventType::FingerDown:
        case EventType::FingerMotion:
        case EventType::FingerUp:
            OnFinger(event);
            return false;
        case EventType::Wheel:
            return OnWheel(event);
        case EventType::Back:
            return OnBack(event);
        default:
            return false;
    }
}

bool Input::TouchSupported() const {
    return SDL_GetNumTouchDevices() > 0;
}

void Input::OnFinger(const Event& touch) {
    const Vec2 at = FromTouch(touch.position.x, touch.position.y);
    const std::int64_t finger = touch.finger;
    const std::uint64_t ms = EventTime(touch);
    if (touch.type == EventType::FingerDown) {
        TrackTouch(finger, at, TouchPhase::Began);
        PointerDown(finger, at, ms);
    } else if (touch.type == EventType::FingerMotion) {
        TrackTouch(finger, at, TouchPhase::Moved);
        PointerMove(finger, at, ms);
    } else {
        TrackTouch(finger, at, TouchPhase::Ended);
        PointerUp(finger, at, ms);
    }
}

bool Input::OnWheel(const Event& wheel) {
    const float notches = wheel.wheelNotches;
    // The totals belong to one frame and are reset by the first wheel event of a later one. Two
    // single notches in a frame, one over a list and one over the world, leave wheel_ at 2 and
    // worldWheel_ at 1.
    if (wheelFrame_ != Frame()) {
        wheel_ = 0.0f;
        worldWheel_ = 0.0f;
        wheelFrame_ = Frame();
    }
    wheel_ += notches;
    const InputHit hit = HitTest(FromWindow(wheel.position.x, wheel.position.y));
    if (hit.scroll != nullptr) {
        hit.scroll->ScrollByWheel(notches);
        return true;
    }
    if (hit.ui != nullptr) {
        // A panel that takes taps takes the wheel too: it is not the world's.
        return true;
    }
    worldWheel_ += notches;
    return false;
}

bool Input::OnBack(const Event& key) {
    // Holding the key down emits once; its repeats go back as not handled.
    if (key.repeat) {
        return false;
    }
    backPressed_.Emit();
    return backPressed_.Size() > 0;
}

void Input::PointerDown(std::int64_t pointer, Vec2 at, std::uint64_t ms) {
    // One press is followed at a time. A second down leaves its position and target as they were,
    // whichever pointer it comes from.
    if (press_.active) {
        // A second finger: this is not a tap any more.
        if (pointer != press_.pointer) {
            CancelPress();
        }
        return;
    }
    position_ = at;
    pressedFrame_ = Frame();
    press_ = Press{};
    press_.active = true;
    press_.pointer = pointer;
    press_.start = at;
    press_.last = at;
    // Seeds the glide samples with the starting point. Only y is kept, because the list scrolls
    // vertically.
    press_.samples.emplace_back(ms, at.y);

    const InputHit hit = HitTest(at);
    press_.overUi = hit.ui != nullptr;
    if (hit.button != nullptr) {
        // A press lasts over many events, so its targets are kept as Refs and looked up again
        // through As at each use.
        press_.button = hit.button->GetRef();
        hit.button->SetPressed(true);
    }
    if (hit.scroll != nullptr) {
        press_.scroll = hit.scroll->GetRef();
    }
    if (hit.tapArea != nullptr) {
        press_.tapArea = hit.tapArea->GetRef();
    }
}

// Without a press only the mouse moves the pointer position, as it can hover. During one, other
// pointers are ignored.
void Input::PointerMove(std::int64_t pointer, Vec2 at, std::uint64_t ms) {
    if (!press_.active) {
        if (pointer == kMousePointer) {
            position_ = at;
        }
        return;
    }
    if (pointer != press_.pointer) {
        return;
    }
    position_ = at;
    // Measured from the start and not from the last position, so slow movement adds up to a drag
    // too. Dragging is never unset within a press: moving back to the start does not make it a tap
    // again.
    if (!press_.dragging && (at - press_.start).Length() > kDragThreshold) {
        press_.dragging = true;
        if (Button* button = As<Button>(press_.button)) {
            button->SetPressed(false);
        }
        if (ScrollView* scroll = As<ScrollView>(press_.scroll)) {
            scroll->BeginDrag();
            // The threshold's worth of movement still scrolls, so the list
            // does not jump when it starts following.
            scroll->DragBy(at.y - press_.start.y);
        }
    } else if (press_.dragging) {
        if (ScrollView* scroll = As<ScrollView>(press_.scroll)) {
            // Only the step since the last move: if the press began at y 100 and became a drag at
            // 120, that move scrolled 20, and a next one to 125 scrolls 5. This is why last is
            // updated after the scrolling.
            scroll->DragBy(at.y - press_.last.y);
        }
    }
    press_.last = at;
    press_.samples.emplace_back(ms, at.y);
    // Only the last tenth of a second sets the glide.
    std::erase_if(press_.samples, [ms](const auto& sample) {
        // The difference is taken signed, so a sample stamped 1005 against a move at 1000 gives -5
        // and stays, where unsigned arithmetic would wrap to a huge age and drop it. The sample
        // just added has age 0, so the list is never left empty.
        return static_cast<std::int64_t>(ms) - static_cast<std::int64_t>(sample.first) > 100;
    });
}

void Input::PointerUp(std::int64_t pointer, Vec2 at, std::uint64_t ms) {
    if (!press_.active || pointer != press_.pointer) {
        return;
    }
    // The release position goes through the move logic first, so a jump past the threshold on the
    // very last event counts as a drag, and the glide samples end at the moment of release.
    PointerMove(pointer, at, ms);
    releasedFrame_ = Frame();
    // The press is taken out and cleared before any handler runs, so a handler that leads back
    // into Input finds no press under way. Only overUi is carried over, until the next press
    // replaces it.
    Press press = std::move(press_);
    press_ = Press{};
    press_.overUi = press.overUi;

    Button* button = As<Button>(press.button);
    if (button != nullptr) {
        button->SetPressed(false);
    }
    if (press.dragging) {
        if (ScrollView* scroll = As<ScrollView>(press.scroll)) {
            scroll->EndDrag(ReleaseVelocity(press.samples));
        }
        return;
    }
    // A second finger rules out the tap but not the drag, which has been dealt with above.
    if (press.cancelled || !StillOver(press, at)) {
        return;
    }
    if (button != nullptr) {
        button->Tap();
    } else if (TapArea* area = As<TapArea>(press.tapArea); area != nullptr && area->OnTap) {
        // Called through a copy, so the handler keeps running on its own storage even if it
        // replaces OnTap or removes the area.
        auto handler = area->OnTap;
        handler();
    }
}

// Hit-tests again at the release point, so something that has since covered the target or taken
// its place prevents the tap. A press that began on neither a button nor a tap area gives false.
bool Input::StillOver(const Press& press, Vec2 at) const {
    const InputHit hit = HitTest(at);
    if (Button* button = As<Button>(press.button)) {
        return hit.button == button;
    }
    if (TapArea* area = As<TapArea>(press.tapArea)) {
        return hit.tapArea == area;
    }
    return false;
}

void Input::CancelPress() {
    press_.cancelled = true;
    if (Button* button = As<Button>(press_.button)) {
        button->SetPressed(false);
    }
}

// Average speed in canvas units per second, positive upwards: from y 200 at 1000 ms to y 230 at
// 1050 ms is 30 / 0.05 = 600. A finger held still for over 100 ms before lifting leaves one
// sample, hence no glide. Equal or reversed times give 0 as well.
float Input::ReleaseVelocity(const std::vector<std::pair<std::uint64_t, float>>& samples) {
    if (samples.size() < 2) {
        return 0.0f;
    }
    const auto& first = samples.front();
    const auto& last = samples.back();
    const auto elapsed = static_cast<float>(static_cast<std::int64_t>(last.first) -
                                            static_cast<std::int64_t>(first.first)) /
                         1000.0f;
    return elapsed > 0.0f ? (last.second - first.second) / elapsed : 0.0f;
}

// Keeps one entry per finger, stamped with the frame of its last event; Touches works out from
// that stamp what to report.
void Input::TrackTouch(std::int64_t finger, Vec2 at, TouchPhase phase) {
    const std::uint64_t frame = Frame();
    // Touches that ended in an earlier frame are gone.
    std::erase_if(touches_, [frame](const TrackedTouch& t) {
        return t.touch.phase == TouchPhase::Ended && t.frame != frame;
    });
    auto found = std::find_if(touches_.begin(), touches_.end(), [finger](const TrackedTouch& t) {
        return t.touch.fingerId == finger;
    });
    if (found == touches_.end()) {
        touches_.push_back(TrackedTouch{Touch{finger, at, phase}, frame});
        return;
    }
    // A touch that began this frame keeps reporting Began until the next.
    const bool keepBegan = found->frame == frame && found->touch.phase == TouchPhase::Began &&
                           phase == TouchPhase::Moved;
    found->touch.position = at;
    found->touch.phase = keepBegan ? TouchPhase::Began : phase;
    found->frame = frame;
}

// An entry without an event this frame is reported as Stationary. Ended ones from earlier frames
// are skipped here too, because TrackTouch removes them only when the next touch event arrives.
std::vector<Touch> Input::Touches() const {
    const std::uint64_t frame = Frame();
    std::vector<Touch> result;
    for (const TrackedTouch& tracked : touches_) {
        Touch touch = tracked.touch;
        if (tracked.frame != frame) {
            if (touch.phase == TouchPhase::Ended) {
                continue;
            }
            touch.phase = TouchPhase::Stationary;
        }
        result.push_back(touch);
    }
    return result;
}

// Includes the touches that ended in this frame, as Touches still reports them.
int Input::TouchCount() const {
    return static_cast<int>(Touches().size());
}

}  // namespace mg::engine
