#pragma once

#include <QWidget>

#include "core/router/router_state.h"

namespace hm {

// The page of a location the router cannot show (no route, a missing or malformed parameter, a redirect
// loop). It reports itself once and offers the way back to "/today".
class RouteNotFoundScreen : public QWidget {
    Q_OBJECT
public:
    RouteNotFoundScreen(const router::RouterState& state, bool signedIn, QWidget* parent = nullptr);

    bool isRedirectFailure() const;
    QString fullLocation() const { return fullLocation_; }

private:
    QString fullLocation_;
    std::optional<QString> error_;
};

}  // namespace hm
