#pragma once

#include <functional>

class QWidget;

namespace hm {

// What a page opened without a route can do to itself: close, or give its place to another page (a form
// that hands over to the record it created).
struct PageHandle {
    std::function<void()> close;
    std::function<void(QWidget* next)> replace;
};

// Opens full pages that have no route of their own (pages that a screen pushes with its own arguments).
// `onClosed` runs once the pushed page has left, however it left (closed, replaced or dropped).
struct PageNavigator {
    using Builder = std::function<QWidget*(PageHandle handle)>;
    std::function<void(Builder build, std::function<void()> onClosed)> push;

    // Stacks on the page stack the host sits in (an embedded screen dialog's), or opens a page stack of its
    // own in a large modal dialog over the host's window.
    static PageNavigator forHost(QWidget* host);
};

}  // namespace hm
