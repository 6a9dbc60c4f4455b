#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "data/json/json_value.h"
#include "data/models/project/project_enums.h"

namespace hm {

struct Project;

// The texts of the user's language that a job's titles and labels need: the text of an AppLocalizations
// getter by name, and the name to show for a project type (system types are translated).
struct ProjectTexts {
    std::function<QString(std::string_view labelKey)> label;
    std::function<QString(const QString& name, bool isSystem)> translateProjectType;
};

// The first of title, description and code that is not empty (untrimmed), else "Untitled Project".
QString projectName(const Project& project);
// The description trimmed; none when empty, and none for the placeholder of imported jobs.
std::optional<QString> clientFacingDescription(const Project& project);
// The geocoder's line with the secondary line inserted after the street unless it already holds it;
// without one, the non-empty address parts (never the country). None when there is nothing.
std::optional<QString> fullAddress(const Project& project);
// City and state, each when not empty, joined by ", ".
std::optional<QString> shortLocation(const Project& project);

// False only when "show_on_activity" is the boolean false.
bool siteContactShowsOnActivity(const JsonValue& siteContact);
std::vector<JsonValue> activitySiteContacts(const Project& project);

// The trimmed non-empty names of the map objects under "areas". Fails (JsonReadError) when such an
// object's "name" is present and not text.
QStringList areaNamesFromMeasurements(const std::optional<JsonValue>& measurements);
// From the measurements when they name areas, else from the job-area summary.
QStringList areaNamesForTitle(const Project& project);

// The custom title, else the area names, else the types (and custom type name), else the name; parts
// joined by " + ".
QString localizedTitle(const Project& project, const ProjectTexts& texts);
// "[code] title — client • bill-to account", for pickers.
QString displayLabel(const Project& project, const ProjectTexts& texts);
// Client name and short location joined by " • "; none when neither is there.
std::optional<QString> subtitleWithLocation(const Project& project);

// Closed by status, by built-in stage, or by a final or cancelled kanban stage.
bool isClosed(const Project& project);
QString stageDisplayName(const Project& project, const ProjectTexts& texts);
quint32 projectStageColor(const Project& project);
// The kanban stage's icon name when the job has a kanban stage, else the built-in stage's icon.
QString projectStageIcon(const Project& project);

}  // namespace hm
