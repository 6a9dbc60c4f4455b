#pragma once

class QWidget;

namespace hm {

// The tree around the root view, from the outside in: the intro layer, the state scope, the root view.
class RootTree {
public:
    static constexpr unsigned kIntroBackground = 0xFF15181B;

    // Builds the tree once; it is attached to the window later, by whoever starts the app first.
    static QWidget* build();
};

}  // namespace hm
