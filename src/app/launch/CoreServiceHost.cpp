/*
 * Wires one run's game services in a fixed order: the members are built, the live records are
 * filled from the templates, the CoreServices object is assembled from both, and only then are the
 * services provided and the event logger configured. The destructor undoes that wiring while the
 * members still exist.
 */
#include "app/launch/CoreServiceHost.h"

#include "data/json/RecordJson.h"
#include "game/analytics/EventLogger.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/HttpTimeout.h"

#include <chrono>

namespace mg {
namespace {

std::chrono::milliseconds Timeout(const engine::Settings& settings, std::string_view key) {
    return platform::HttpTimeout(settings.GetDouble(key, 5.0));
}

}  // namespace

// Members initialise in the header's declaration order, which matters twice: saves_ dereferences
// templates_, and http_ may point into ownedHttp_. A client handed in stays the caller's, and
// ownedHttp_ is then null.
CoreServiceHost::CoreServiceHost(Inputs in)
    : app_(in.app),
      templates_(RecordTemplates::Load(in.resources)),
      saves_(in.storage, records_, *templates_),
      ownedHttp_(in.http == nullptr ? std::make_unique<platform::CurlHttpClient>(in.app.MainLoop())
                                    : nullptr),
      http_(in.http != nullptr ? in.http : ownedHttp_.get()),
      session_(in.storage.Folder(), in.random),
      analytics_(in.storage.Folder()),
      appEvents_(in.storage.Folder()),
      attribution_(platform::ScriptedInstallAttribution::Config::FromSettings(
          in.settings.Get("attribution"))),
      review_(in.settings) {
    // The live records start as the templates, so a save from an older version
    // that lacks a field keeps the template's value for it.
    ReadJsonInto(ToJson(templates_->economy), records_.economy);
    ReadJsonInto(ToJson(templates_->workstations), records_.workstations);
    ReadJsonInto(ToJson(templates_->gameSettings), records_.gameSettings);

    services_ = std::make_unique<CoreServices>(
        CoreServices{records_, *templates_, saves_, in.preferences, in.settings, in.device,
                     in.clock, *http_, session_, analytics_, appEvents_, games_, attribution_});
    app_.Services().Provide<CoreServices>(*services_);
    app_.Services().Provide<platform::ReviewService>(review_);

    EventLogger::Configure({http_, in.settings.GetString("eventServer.url"),
                            Timeout(in.settings, "eventServer.timeoutSeconds"), &analytics_});
}

CoreServiceHost::~CoreServiceHost() {
    // The logger was given raw pointers to the HTTP client and analytics_, so it must let go
    // before the members are destroyed.
    EventLogger::Shutdown();
    app_.Services().Withdraw<platform::ReviewService>();
    app_.Services().Withdraw<CoreServices>();
}

}  // namespace mg
