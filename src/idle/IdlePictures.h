// The pictures the idle pieces name, as aliases onto the art files: the
// manager figure, the boost button's lightning and the tutorial arrow.
#pragma once

#include <span>
#include <string_view>

namespace mg {
namespace engine {
class Pictures;
}

struct IdlePictureAlias {
    std::string_view name;
    std::string_view file;
};

std::span<const IdlePictureAlias> IdlePictureAliases();
void RegisterIdlePictureAliases(engine::Pictures& pictures);

}  // namespace mg
