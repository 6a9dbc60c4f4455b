#include "presentation/features/calendar/widgets/calendar_filter_bar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>

#include "l10n/app_localizations.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

using L = AppLocalizations;

QPushButton* filterChip(const QString& text, bool selected, const QColor& accent, QWidget* parent,
                        double opacity = 1) {
    auto* chip = new QPushButton(text, parent);
    chip->setObjectName(QStringLiteral("calendarFilterChip"));
    chip->setCheckable(true);
    chip->setChecked(selected);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFixedHeight(30);
    const HmColors& colors = hmColors(parent);
    QColor tint = accent;
    tint.setAlphaF(0.15);
    QColor border = selected ? accent : colors[u"line"];
    QColor ink = selected ? accent.darker(130) : colors[u"ink"];
    if (opacity < 1) ink.setAlphaF(opacity);
    chip->setStyleSheet(
        QStringLiteral("QPushButton#calendarFilterChip { border: %1px solid %2; border-radius: 14px;"
                       " padding: 0 12px; min-height: 0; max-height: 30px; min-width: 0; font-size: 13px; "
                       "background: %3;"
                       " color: %4;"
                       " font-weight: %5; }")
            .arg(selected ? 2 : 1)
            .arg(border.name(), selected ? tint.name(QColor::HexArgb) : colors[u"surface"].name(),
                 ink.name(QColor::HexArgb), selected ? QStringLiteral("700") : QStringLiteral("500")));
    // A chip keeps its whole label: the row scrolls sideways rather than squeezing the chips.
    chip->ensurePolished();
    chip->setMinimumWidth(chip->sizeHint().width());
    return chip;
}

}  // namespace

CalendarFilterBar::CalendarFilterBar(Hooks hooks, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("calendarFilterBar"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    scroll->setFixedHeight(58);
    auto* strip = new QWidget(scroll);
    row_ = new QHBoxLayout(strip);
    row_->setContentsMargins(16, 8, 16, 8);
    row_->setSpacing(6);
    scroll->setWidget(strip);
    outer->addWidget(scroll);
}

QString CalendarFilterBar::peopleLabel(const QStringList& ids, const QMap<QString, QString>& names,
                                       const QString& none) {
    if (ids.isEmpty()) return none;
    QString first;
    for (const QString& id : ids) {
        if (names.contains(id)) {
            first = names.value(id);
            break;
        }
    }
    if (first.isEmpty()) first = QString::number(ids.size());
    return ids.size() == 1 ? first : first + QStringLiteral(" +") + QString::number(ids.size() - 1);
}

void CalendarFilterBar::show(const Selection& selection, const QList<CalendarTypeEntry>& types,
                             const QList<CalendarDepartmentEntry>& departments) {
    clearLayoutLater(row_);
    QWidget* strip = row_->parentWidget();
    const QColor accent = hmColors(this)[u"ink"];
    const auto addChosenChip = [&](const QString& text, bool selected, const QString& name,
                                   const std::function<void()>& onTap, const std::function<void()>& onClear) {
        auto* chip = filterChip(text, selected, accent, strip);
        chip->setProperty("calendarChip", name);
        connect(chip, &QPushButton::clicked, this, [onTap] {
            if (onTap) onTap();
        });
        row_->addWidget(chip);
        if (!selected) return;
        // The close mark clears the choice without opening the sheet.
        auto* clear = new QPushButton(QStringLiteral("\u2715"), strip);
        clear->setObjectName(name + QStringLiteral("Clear"));
        clear->setCursor(Qt::PointingHandCursor);
        clear->setFixedSize(24, 24);
        clear->setStyleSheet(
            QStringLiteral("QPushButton { border: none; border-radius: 12px; min-height: 0;"
                           " min-width: 0; padding: 0; background: transparent; color: %1; }")
                .arg(accent.name()));
        connect(clear, &QPushButton::clicked, this, [onClear] {
            if (onClear) onClear();
        });
        row_->addWidget(clear);
    };
    addChosenChip(
        peopleLabel(selection.assignedUserIds, selection.assignedUserNames, uiText(&L::allPeople, "All")),
        !selection.assignedUserIds.isEmpty(), QStringLiteral("calendarPeople"), hooks_.onPeople,
        hooks_.onClearPeople);
    if (!selection.ownId.isEmpty()) {
        const bool mine = selection.assignedUserIds == QStringList{selection.ownId};
        auto* onlyMine = filterChip(uiText(&L::onlyMine, "Only mine"), mine, accent, strip);
        onlyMine->setProperty("calendarChip", QStringLiteral("calendarOnlyMine"));
        connect(onlyMine, &QPushButton::clicked, this, [this] {
            if (hooks_.onOnlyMine) hooks_.onOnlyMine();
        });
        row_->addWidget(onlyMine);
    }
    addChosenChip(peopleLabel(selection.salespersonIds, selection.salespersonNames,
                              uiText(&L::salesperson, "Salesperson")),
                  !selection.salespersonIds.isEmpty(), QStringLiteral("calendarSalesperson"),
                  hooks_.onSalesperson, hooks_.onClearSalesperson);
    auto* divider = new QWidget(strip);
    divider->setFixedSize(1, 24);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(hmColors(this)[u"line"].name()));
    row_->addWidget(divider);
    auto* all = filterChip(uiText(&L::all, "All"), selection.selectedTypeKeys.isEmpty(), accent, strip);
    connect(all, &QPushButton::clicked, this, [this] {
        if (hooks_.onAllTypes) hooks_.onAllTypes();
    });
    row_->addWidget(all);
    bool departmentSelected = false;
    for (const CalendarDepartmentEntry& department : departments) {
        const bool selected =
            !selection.selectedTypeKeys.isEmpty() && selection.selectedTypeKeys == department.typeKeys;
        departmentSelected = departmentSelected || selected;
        auto* chip = filterChip(department.name, selected, department.color, strip);
        const QSet<QString> keys = department.typeKeys;
        connect(chip, &QPushButton::clicked, this, [this, keys] {
            if (hooks_.onDepartment) hooks_.onDepartment(keys);
        });
        row_->addWidget(chip);
    }
    if (!departments.isEmpty()) {
        auto* list = filterChip(uiText(&L::activityTypes, "Activity Types"),
                                !selection.selectedTypeKeys.isEmpty() && !departmentSelected, accent, strip);
        connect(list, &QPushButton::clicked, this, [this] {
            if (hooks_.onTypeList) hooks_.onTypeList();
        });
        row_->addWidget(list);
    }
    for (const CalendarTypeEntry& entry : departments.isEmpty() ? types : QList<CalendarTypeEntry>()) {
        const bool selected = selection.selectedTypeKeys.contains(entry.key);
        const double opacity = selection.selectedTypeKeys.isEmpty() || selected ? 1.0 : 0.4;
        auto* chip = filterChip(entry.label, selected, entry.color, strip, opacity);
        QPixmap swatch(10, 10);
        QColor shade = entry.color;
        if (opacity < 1) shade.setAlphaF(opacity);
        swatch.fill(shade);
        chip->setIcon(QIcon(swatch));
        chip->setIconSize(QSize(10, 10));
        const QString key = entry.key;
        connect(chip, &QPushButton::clicked, this, [this, key] {
            if (hooks_.onToggleType) hooks_.onToggleType(key);
        });
        row_->addWidget(chip);
    }
    row_->addStretch(1);
}

}  // namespace hm
