// An exchange's answer to a request, and an exchange error. Off Android
// every getter answers 0, false or "".
#pragma once

#include "platform/java/JavaValue.h"
#include "services/nimbus/AdEvent.h"

#include <cstdint>
#include <string>

namespace mg::nimbus {

class NimbusResponse {
  public:
    explicit NimbusResponse(platform::java::JavaRef object) : JavaObject(std::move(object)) {}

    std::int32_t Width() const;
    std::int32_t Height() const;
    bool IsInterstitial() const;
    bool IsMraid() const;
    std::string Markup() const;
    std::string Network() const;
    std::string PlacementId() const;
    std::string Type() const;

    platform::java::JavaRef JavaObject;
};

class NimbusError {
  public:
    explicit NimbusError(platform::java::JavaRef object) : JavaObject(std::move(object)) {}

    nimbus::ErrorType ErrorType() const;
    std::string GetMessage() const;
    // The message of the error's cause; "" without one.
    std::string GetCause() const;

    platform::java::JavaRef JavaObject;
};

}  // namespace mg::nimbus
