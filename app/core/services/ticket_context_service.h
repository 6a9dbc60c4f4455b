#pragma once

#include <QSizeF>
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace hm {

// What the support views can read about the screen at the moment the user turns to support. Each reader
// may be unset (not reachable) or throw; the capture then skips that part.
struct TicketScreenContext {
    std::function<QString()> routerLocation;  // the current location: path, and "?" and the query
    std::function<QSizeF()> windowSize;       // logical pixels
    std::function<QString()> localeName;      // "pt_BR", "en", "zh_Hans_CN"
};

// The technical context of a support ticket (where the user was, on which version, device, window,
// language and zone), captured before the ticket form covers the screen and kept in a one-place slot
// until the create-ticket screen takes it. Secrets in the route's query are masked.
class TicketContextService {
public:
    using Context = nlohmann::ordered_json;

    static void capture(const QString& source, const std::optional<Context>& user,
                        const std::optional<Context>& company, const TicketScreenContext& screen);
    static QString inferModule(const QString& route);

    static const std::optional<Context>& pendingContext();
    // Takes the pending context and clears the slot.
    static std::optional<Context> takePendingContext();
    static void clearForTesting();

    // "desktop" from 900 logical pixels, "tablet" from 600, else "mobile".
    static QString breakpointFor(double width);
};

}  // namespace hm
