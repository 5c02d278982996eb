// The OpenRTB request a NimbusRequest carries: its impressions and their
// parts. The game only removes the banner part of an interstitial's first
// impression, so that only video is asked for; the rest is there for
// completeness of the bridge. Off Android there is nothing to read.
#pragma once

#include "services/nimbus/JavaObjectWrapper.h"

#include <optional>
#include <vector>

namespace mg::nimbus {

class Banner : public JavaObjectWrapper {
  public:
    explicit Banner(platform::java::JavaRef object) : JavaObjectWrapper(std::move(object)) {}
};

class Native : public JavaObjectWrapper {
  public:
    explicit Native(platform::java::JavaRef object) : JavaObjectWrapper(std::move(object)) {}
};

class Video : public JavaObjectWrapper {
  public:
    explicit Video(platform::java::JavaRef object) : JavaObjectWrapper(std::move(object)) {}
};

class Impression : public JavaObjectWrapper {
  public:
    explicit Impression(platform::java::JavaRef object) : JavaObjectWrapper(std::move(object)) {}

    std::optional<float> BidFloor() const { return GetNullableFloat("bidfloor"); }
    void SetBidFloor(std::optional<float> value) const { SetNullable("bidfloor", value); }
    std::optional<std::int32_t> Instl() const { return GetNullableInt("instl"); }
    void SetInstl(std::optional<std::int32_t> value) const { SetNullable("instl", value); }
    std::optional<std::int32_t> Secure() const { return GetNullableInt("secure"); }
    void SetSecure(std::optional<std::int32_t> value) const { SetNullable("secure", value); }

    std::optional<nimbus::Banner> Banner() const { return GetWrapped<nimbus::Banner>("banner"); }
    void SetBanner(const std::optional<nimbus::Banner>& value) const {
        SetWrapped("banner", value);
    }
    std::optional<nimbus::Native> Native() const { return GetWrapped<nimbus::Native>("native"); }
    void SetNative(const std::optional<nimbus::Native>& value) const {
        SetWrapped("native", value);
    }
    std::optional<nimbus::Video> Video() const { return GetWrapped<nimbus::Video>("video"); }
    void SetVideo(const std::optional<nimbus::Video>& value) const { SetWrapped("video", value); }
};

class BidRequest : public JavaObjectWrapper {
  public:
    explicit BidRequest(platform::java::JavaRef object) : JavaObjectWrapper(std::move(object)) {}

    // The Java array "imp", each element wrapped.
    std::vector<Impression> Imp() const {
        std::vector<Impression> impressions;
        for (auto& element : Get("imp").AsArray()) {
            impressions.emplace_back(element);
        }
        return impressions;
    }
};

}  // namespace mg::nimbus
