#pragma once

#include <QString>
#include <functional>

#include "core/router/router_state.h"
#include "presentation/routing/screen_request.h"

class QWidget;

namespace hm {

// Which view a screen class of the route table is. Feature areas register their screens here; a screen that
// is not registered yet shows the shared "not available yet" view (see screensNotBuiltYet()).
class ScreenRegistry {
public:
    using Factory = std::function<QWidget*(const ScreenRequest&)>;

    static void add(const QString& screen, Factory factory);
    static bool has(const QString& screen);
    // The screen of a request; behind a DeferredScreen when the request names a load unit.
    static QWidget* build(const ScreenRequest& request);
    // The page shown for a location no route can show.
    static QWidget* notFound(const router::RouterState& state);

    // While one is alive every screen is built as the shared placeholder, which keeps its request: checks of
    // the route table read what the router hands a screen, whichever areas have registered theirs.
    class PlaceholderScope {
    public:
        PlaceholderScope();
        ~PlaceholderScope();
        PlaceholderScope(const PlaceholderScope&) = delete;
        PlaceholderScope& operator=(const PlaceholderScope&) = delete;
    };
};

}  // namespace hm
