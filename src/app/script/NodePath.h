// Finding a scene node by the path a script names, and saying helpfully why
// a path finds nothing (which part is missing, and what is there instead).
#pragma once

#include <string>
#include <string_view>

namespace mg::engine {
class Node;
class Scene;
}  // namespace mg::engine

namespace mg {

// "Main/Workstation0/Buy": the top-level node first. A path may also begin
// with the scene root's own name.
engine::Node* FindNode(const engine::Scene& scene, std::string_view path);

// "no node 'Buy' under 'Main/Workstation0' (it has: Level, Upgrade)".
std::string DescribeMissing(const engine::Scene& scene, std::string_view path);

}  // namespace mg
