#pragma once

#include <QString>
#include <any>
#include <functional>
#include <optional>

namespace hm {

// What the shell needs of the application's router. The router registers itself once it exists; until
// then shell navigation does nothing.
struct ShellRouter {
    std::function<void(const QString&)> go;       // replaces the location and its page stack
    std::function<void(const QString&)> push;     // stacks a page on the current one
    std::function<void(const QString&)> replace;  // swaps the current page
    // The current location's path; none before the first location or while the router is not set up.
    std::function<std::optional<QString>()> currentPath{};
    std::function<bool()> canPop{};  // a page to go back to
    std::function<void()> pop{};
    // Stacks a page and calls `onClosed` once that page has left the stack (popped, replaced or dropped by
    // a new location).
    std::function<void(const QString&, std::function<void()> onClosed)> pushThen{};
    // pushThen with the route's extra object (a prefill handed to a form).
    std::function<void(const QString&, std::any extra, std::function<void()> onClosed)> pushWithExtraThen{};
};

void setShellRouter(ShellRouter router);
const ShellRouter& shellTargetRouter();

// Every navigation started from the shell (rail, field bar, reminders, quick capture). With `push`, a
// location whose path is the current path replaces the page instead of stacking a second copy.
void navigateFromShell(const QString& location, bool push = false);
// Replaces the location and its page stack; nothing before the router is set up.
void goFromShell(const QString& location);
// Stacks the location on the current page, even when it shows the same path.
void pushFromShell(const QString& location);

}  // namespace hm
