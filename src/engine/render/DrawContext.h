// What a graphic needs to draw itself, handed over by the scene renderer each
// frame: the renderer and the caches that turn picture keys and strings into
// textures.
#pragma once

namespace mg::engine {

class Pictures;
class Renderer;
class TextCache;

struct DrawContext {
    Renderer& renderer;
    Pictures& pictures;
    TextCache& texts;
};

}  // namespace mg::engine
