#include "presentation/features/accounts/account_navigation.h"

#include <QCoro/QCoroTask>

#include "core/utils/contact_links.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

namespace {

// The answer of the page that is closing; read by the pusher as soon as the page has left the stack.
std::any& pendingAnswer() {
    static std::any answer;
    return answer;
}

QCoro::Task<void> launch(QUrl url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == u"mailto" || scheme == u"tel")
        co_await contact_links::launchContactUri(url);
    else
        co_await contact_links::launchWebUri(url);
}

}  // namespace

AccountNavigation AccountNavigation::shell() {
    AccountNavigation nav;
    nav.push = [](const QString& location) {
        if (shellTargetRouter().push) shellTargetRouter().push(location);
    };
    nav.pushForAnswer = [](const QString& location, std::any extra,
                           std::function<void(const std::any&)> onAnswer) {
        const ShellRouter& router = shellTargetRouter();
        if (!router.pushWithExtraThen) return;
        pendingAnswer().reset();
        router.pushWithExtraThen(location, std::move(extra), [onAnswer = std::move(onAnswer)] {
            const std::any answer = std::exchange(pendingAnswer(), std::any());
            if (onAnswer) onAnswer(answer);
        });
    };
    nav.close = [](const std::any& answer) {
        pendingAnswer() = answer;
        if (shellTargetRouter().pop) shellTargetRouter().pop();
    };
    nav.go = [](const QString& location) {
        if (shellTargetRouter().go) shellTargetRouter().go(location);
    };
    nav.canPop = [] { return shellTargetRouter().canPop && shellTargetRouter().canPop(); };
    nav.openLink = [](const QUrl& url) { launch(url); };
    return nav;
}

bool answeredTrue(const std::any& answer) {
    const bool* flag = std::any_cast<bool>(&answer);
    return flag && *flag;
}

}  // namespace hm
