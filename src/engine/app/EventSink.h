// What the app hands each input or window event to (the view layer's input
// dispatch, the dialog stack's Esc handling). Sinks are asked in priority
// order, highest first; the first that returns true consumes the event.
#pragma once

#include "engine/app/Event.h"

namespace mg::engine {

class EventSink {
  public:
    virtual ~EventSink() = default;
    // Returns true when the event was consumed.
    virtual bool OnEvent(const Event& event) = 0;
};

}  // namespace mg::engine
