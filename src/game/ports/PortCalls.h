// PortCalls: the one way a component plays a named sound or shows a toast
// through the ports. Each finds the port in its app's service registry and
// skips the call when nobody provides it (a toast is then logged instead), so
// no component repeats the look-up.
#pragma once

#include <string_view>

namespace mg::engine {
class Component;
}

namespace mg {

void PlaySound(const engine::Component& from, std::string_view sound);
void PresentToast(const engine::Component& from, std::string_view text);
void PresentNeedMoreCash(const engine::Component& from);
void PresentNeedMoreSuperCash(const engine::Component& from);

}  // namespace mg
