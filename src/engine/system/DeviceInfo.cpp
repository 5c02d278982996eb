/*
 * Fills a DeviceInfo from uname, the DMI product name and the NDEBUG build setting; a source that
 * gives nothing leaves the earlier or default value in place.
 */
#include "engine/system/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>

namespace mg::engine {
namespace {

std::string ProductName() {
    // Readable by every user on Linux desktops; missing in containers.
    std::ifstream in("/sys/class/dmi/id/product_name");
    std::string name;
    // If the file did not open, this read fails and the name stays empty.
    std::getline(in, name);
    return name;
}

}  // namespace

DeviceInfo DeviceInfo::Detect(std::string_view appVersion) {
    DeviceInfo info;
    info.appVersion = std::string(appVersion);
    utsname names{};
    if (::uname(&names) == 0) {
        info.operatingSystem = std::string(names.sysname) + " " + names.release;
        info.deviceModel = names.machine;
    }
    // Must follow the uname step: a product name replaces the architecture, which otherwise
    // remains as the model.
    if (auto product = ProductName(); !product.empty()) {
        info.deviceModel = product;
    }
#ifdef NDEBUG
    info.debugBuild = false;
#else
    info.debugBuild = true;
#endif
    return info;
}

}  // namespace mg::engine
