// BuildNeedMorePresenter: the toast's scene pieces, a dark cocoa pill with a
// line of white text, hidden until a request shows it, above the middle of
// the screen where it reads over the kitchen without covering the top bar.
//
//   MainCanvas/NeedMorePresenter/BarContainer/NeedMoreText
#pragma once

namespace mg {

class NeedMorePresenter;

namespace engine {
class Node;
}

NeedMorePresenter& BuildNeedMorePresenter(engine::Node& canvas);

}  // namespace mg
