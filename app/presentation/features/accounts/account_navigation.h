#pragma once

#include <QString>
#include <QUrl>
#include <any>
#include <functional>

namespace hm {

// The navigation the account pages need, as replaceable hooks so tests can record it. A form page answers
// the page that pushed it: it closes with an answer (the created account, or true after an update) and the
// pusher receives it once the page has left the stack; a page closed any other way answers nothing.
struct AccountNavigation {
    std::function<void(const QString&)> push;
    std::function<void(const QString&, std::any extra, std::function<void(const std::any&)> onAnswer)>
        pushForAnswer;
    // Closes the current page with an answer.
    std::function<void(const std::any&)> close;
    // Leaves for a location when there is no page to go back to.
    std::function<void(const QString&)> go;
    std::function<bool()> canPop;
    // An outside link; the shell version opens only web pages (http/https) and mailto/tel addresses.
    std::function<void(const QUrl&)> openLink;

    // Everything through the application's router and URL launcher.
    static AccountNavigation shell();
};

// True when the answer carries the flag true (an update saved).
bool answeredTrue(const std::any& answer);

}  // namespace hm
