#pragma once

#include <QString>
#include <optional>

namespace hm {

// Where the user is, for the "X-Screen" and "X-Screen-Route" request headers: the route of the last location
// the router resolved, a readable name of the last named route, and a finer description a screen may set.
class ScreenTracker {
public:
    static ScreenTracker& instance();

    // Called by the router for every location it resolves (a path, possibly with a query).
    void updateFromRoute(const QString& location);
    // The override when set, else the name of the last named route.
    std::optional<QString> currentScreen() const;
    // Trimmed; none or a blank text clears the override.
    void setContextOverride(const std::optional<QString>& text);

    const std::optional<QString>& screenName() const { return screenName_; }
    const std::optional<QString>& route() const { return route_; }
    const std::optional<QString>& contextOverride() const { return contextOverride_; }

    // The readable name of a location, or none for routes the table does not name.
    static std::optional<QString> mapRouteToScreen(const QString& location);
    // The part before the first "?", without one trailing "/"; none when empty.
    static std::optional<QString> normalize(const QString& location);

    // Back to the start state; for tests, which share the one instance.
    void reset();

private:
    std::optional<QString> screenName_;
    std::optional<QString> route_;
    std::optional<QString> contextOverride_;
};

// What a screen calls to describe its state more finely than its route; none clears it.
void reportScreenContext(const std::optional<QString>& label);

// The state of the CSV import screen that its context label describes.
struct CsvImportLabelState {
    bool typeIsUnknown = false;  // the chosen import type is the "unknown" type
    QString detectedType;        // the type the preview detected, empty when none
    QString typeDisplayName;     // display name of the chosen type
    bool hasPreview = false;     // the columns are being mapped
    bool hasFile = false;
    bool importing = false;
    int processedRows = 0;
    int totalRows = 0;
};

QString csvImportScreenLabel(const CsvImportLabelState& state);

}  // namespace hm
