// The exchange's deployment values, read from the settings ("nimbus.*") where
// the SDK's own tooling reads an editor asset. The keys are secrets of the
// deployment: configured, never written in code, never logged.
#pragma once

#include <string>

namespace mg::nimbus {

struct NimbusSettings {
    std::string publisherKey;
    std::string apiKey;
    std::string fbAppId;
    std::string appName;
    std::string domain;
    std::string storeUrl;
    bool testMode = true;
};

// Build-time settings of the SDK's Android integration. Nothing on the
// desktop reads them; they are kept so an Android build has one place for
// them.
struct NimbusProjectSettings {
    bool injectGradleDependencies = true;
    std::string repositoryUser;
    std::string repositoryPassword;
    std::string releaseRepository;
    std::string snapshotRepository;
};

}  // namespace mg::nimbus
