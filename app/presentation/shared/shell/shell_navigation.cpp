#include "presentation/shared/shell/shell_navigation.h"

#include <QUrl>

namespace hm {
namespace {

ShellRouter& shellRouterSlot() {
    static ShellRouter instance;
    return instance;
}

}  // namespace

void setShellRouter(ShellRouter next) {
    shellRouterSlot() = std::move(next);
}

const ShellRouter& shellTargetRouter() {
    return shellRouterSlot();
}

void goFromShell(const QString& location) {
    if (shellTargetRouter().go) shellTargetRouter().go(location);
}

void pushFromShell(const QString& location) {
    if (shellTargetRouter().push) shellTargetRouter().push(location);
}

void navigateFromShell(const QString& location, bool push) {
    const ShellRouter& target = shellTargetRouter();
    if (!push) {
        if (target.go) target.go(location);
        return;
    }
    std::optional<QString> current;
    try {
        if (target.currentPath) current = target.currentPath();
    } catch (...) {
        current.reset();
    }
    if (current && *current == QUrl(location).path()) {
        if (target.replace) target.replace(location);
    } else if (target.push) {
        target.push(location);
    }
}

}  // namespace hm
