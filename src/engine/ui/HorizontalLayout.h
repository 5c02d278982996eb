// Lines up the active children of a UI node from left to right, centred
// vertically: the rows of buy buttons and the tabs. With expand on, the
// children share the row's width equally; otherwise they keep their widths
// and the row is centred when they do not fill it. The layout runs each time
// the node is laid out, so showing or hiding a child re-flows the row.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace mg::engine {

class HorizontalLayout : public Component {
  public:
    explicit HorizontalLayout(float spacing = 16.0f, float padding = 0.0f)
        : spacing_(spacing), padding_(padding) {}

    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetPadding(float padding) { padding_ = padding; }
    void SetExpandChildren(bool expand) { expand_ = expand; }

    // Places the children inside a row of the given size.
    void Arrange(Vec2 ownSize) const;

  private:
    float spacing_;
    float padding_;
    bool expand_ = false;
};

}  // namespace mg::engine
