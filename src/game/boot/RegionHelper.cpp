/*
 * Runs a country look-up of its own, apart from the boot controller's, and writes each stage of it
 * to a text. Start decides whether the component runs at all and finds the text, then Locate sends
 * the request, waits and shows the name as the answer spells it, not lower-cased.
 */
#include "game/boot/RegionHelper.h"

#include "engine/app/App.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/Settings.h"
#include "game/boot/Country.h"
#include "game/boot/CountryLookup.h"
#include "game/game/CoreServices.h"
#include "platform/http/HttpClient.h"

namespace mg {

void RegionHelper::Start() {
    if (!GetApp().Services().Get<CoreServices>().device.debugBuild) {
        GetNode().SetActive(false);
        return;
    }
    if (text == nullptr) {
        text = GetComponent<engine::Text>();
    }
    if (text == nullptr) {
        return;
    }
    text->SetText("");
    StartRoutine(Locate());
}

engine::Routine RegionHelper::Locate() {
    const auto& services = GetApp().Services().Get<CoreServices>();
    const auto state = CountryLookup::Send(services.http, services.settings);
    if (!state->sent) {
        co_return;  // the look-up is turned off: nothing to show
    }
    text->SetText(kLocating);
    co_await engine::WaitUntil([&state] { return state->done; });
    // Only a network error is reported as one: an answer with status 404 goes on to the JSON step
    // and leaves the text empty if no country can be read.
    if (state->response.NetworkError()) {
        text->SetText("error : " + state->response.error);
        co_return;
    }
    const auto country = Country::FromJson(state->response.body);
    text->SetText(country ? country->country : "");
}

}  // namespace mg
