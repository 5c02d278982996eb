/*
 * Resolves slash-separated paths against a scene and, for a path that fails, walks it again one
 * segment at a time to report where it breaks.
 */
#include "app/script/NodePath.h"

#include "engine/scene/Scene.h"

#include <vector>

namespace mg {
namespace {

// Empty segments are dropped, so "/a//b/" gives "a" and "b". The views point into `path` and are
// valid only while its text is.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start) {
            parts.push_back(path.substr(start, slash - start));
        }
        start = slash + 1;
    }
    return parts;
}

// The path without a leading segment naming the root itself.
std::string_view WithoutRootName(const engine::Scene& scene, std::string_view path) {
    const auto parts = Segments(path);
    if (parts.empty() || parts[0] != scene.Root().Name()) {
        return {};
    }
    // The rest keeps its leading slash: "Root/A" gives "/A", and "Root" alone gives an empty view,
    // which FindNode treats as not found.
    const auto rest = path.find(parts[0]) + parts[0].size();
    return path.substr(rest);
}

}  // namespace

engine::Node* FindNode(const engine::Scene& scene, std::string_view path) {
    if (Segments(path).empty()) {
        return nullptr;
    }
    if (engine::Node* node = scene.Find(path)) {
        return node;
    }
    // Tried second, so a real top-level node that shares the root's name wins.
    const auto rest = WithoutRootName(scene, path);
    return rest.empty() ? nullptr : scene.Find(rest);
}

std::string DescribeMissing(const engine::Scene& scene, std::string_view path) {
    auto parts = Segments(path);
    const engine::Node* node = &scene.Root();
    // Drops the root's name only when no child bears it, in line with the order FindNode uses.
    if (!parts.empty() && parts[0] == node->Name() && node->Find(parts[0]) == nullptr) {
        parts.erase(parts.begin());
    }
    std::string found;
    for (const auto part : parts) {
        const engine::Node* next = node->Find(part);
        if (next == nullptr) {
            std::string children;
            for (const auto& child : node->Children()) {
                children += (children.empty() ? "" : ", ") + child->Name();
            }
            return "no node '" + std::string(part) + "' under '" +
                   (found.empty() ? "the scene root" : found) + "' (" +
                   (children.empty() ? "it has no children" : "it has: " + children) + ")";
        }
        found += (found.empty() ? "" : "/") + std::string(part);
        node = next;
    }
    // Reached when the path has no segments or each one was found.
    return "no node at '" + std::string(path) + "'";
}

}  // namespace mg
