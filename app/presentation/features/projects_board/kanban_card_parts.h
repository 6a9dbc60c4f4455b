#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "data/models/project/kanban_card_field_pref.h"
#include "data/models/project/kanban_field_style.h"
#include "data/models/user.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/theme/text_styles.h"

class QLabel;
class QWidget;

namespace hm {

struct ProjectActivitySummary;

// Whether a card field shows: the first preference of that key decides, whatever its zone; without a
// layout, or without a preference for the key, every field shows.
bool kanbanFieldVisible(const std::optional<QList<KanbanCardFieldPref>>& fields, const QString& key);
// The keys of one ordered zone: the layout's keys of that zone by their order (hidden ones too), else the
// defaults.
QStringList kanbanOrderedZone(const std::optional<QList<KanbanCardFieldPref>>& fields, const QString& zone,
                              const QStringList& defaults);
QStringList kanbanDefaultHeaderKeys();
QStringList kanbanDefaultFooterKeys();
// How much a field style enlarges the field's icons: "small" 0.85, "large" 1.25, "xlarge" 1.5, "huge" 2.
double kanbanStyleSizeFactor(const std::optional<KanbanFieldStyle>& style);
// Green up to 3 days in the stage, amber up to 7, dark amber up to 14, red beyond.
quint32 kanbanDaysInStageColor(qint64 days);
// "Today", "1 day", "N days".
QString kanbanDaysInStageText(qint64 days);
// The assigned person first, then the participants, each person once.
std::vector<User> kanbanAvatarPeople(const std::optional<User>& assigned,
                                     const std::vector<User>& participants);

// A label in one of the theme's roles with a company field style on top of it.
QLabel* kanbanStyledLabel(const QString& text, TextRole role, const QColor& color, int weight,
                          const std::optional<KanbanFieldStyle>& style, QWidget* parent);
// A small tinted chip: an icon (none for 0) and a text in one colour.
QWidget* kanbanCardChip(const QString& text, char16_t glyph, const QColor& color, QWidget* parent);
// A count with its icon, on the style's background when it has one.
QWidget* kanbanIconCount(char16_t glyph, qint64 count, const QColor& color,
                         const std::optional<KanbanFieldStyle>& style, QWidget* parent);
QWidget* kanbanDaysInStageChip(qint64 days, const std::optional<KanbanFieldStyle>& style, QWidget* parent);
QWidget* kanbanChecklistBadge(qint64 percent, const std::optional<KanbanFieldStyle>& style, QWidget* parent);
QWidget* kanbanEditingIndicator(const QString& name, QWidget* parent);
// Up to three overlapping avatars and a "+N" disc for the rest; nothing without people.
QWidget* kanbanAvatarStack(const std::optional<User>& assigned, const std::vector<User>& participants,
                           QWidget* parent);
using KanbanActivityChrome =
    std::function<ActivityTypeChrome(ScheduledActivityType, const std::optional<QString>&)>;
// One row per scheduled activity: its kind, date, people and status.
QWidget* kanbanActivitiesMiniList(const std::vector<ProjectActivitySummary>& activities,
                                  const KanbanActivityChrome& chrome, QWidget* parent);

}  // namespace hm
