#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

class QHBoxLayout;

namespace hm {

// A type chip: the key that goes into the selection, its label and colour.
struct CalendarTypeEntry {
    QString key;
    QString label;
    QColor color;
};

// A department chip: its name, colour and the activity types it stands for.
struct CalendarDepartmentEntry {
    QString name;
    QColor color;
    QSet<QString> typeKeys;
};

// The calendar's filter row: people ("All", one name, or a name and "+n"), "Only mine", salesperson (the
// chosen ones clear with their close mark, a tap opens their sheet), then "All" types and
// a chip per activity type. Selected chips are tinted; while types are selected the others fade.
class CalendarFilterBar : public QWidget {
public:
    struct Selection {
        QStringList assignedUserIds;
        QMap<QString, QString> assignedUserNames;
        QSet<QString> selectedTypeKeys;
        QString ownId;  // empty: no "Only mine"
        QStringList salespersonIds;
        QMap<QString, QString> salespersonNames;
    };
    struct Hooks {
        std::function<void()> onPeople{};
        std::function<void()> onClearPeople{};
        std::function<void()> onSalesperson{};
        std::function<void()> onClearSalesperson{};
        std::function<void()> onOnlyMine{};
        std::function<void()> onAllTypes{};
        std::function<void(const QString& key)> onToggleType{};
        // A department chip: its types replace the selection, or clear it when they were the selection.
        std::function<void(const QSet<QString>& keys)> onDepartment{};
        // "Activity Types" beside the department chips: the list of every type to pick from.
        std::function<void()> onTypeList{};
    };

    CalendarFilterBar(Hooks hooks, QWidget* parent = nullptr);
    // With departments, one chip per department and an "Activity Types" chip; without, one chip per type.
    void show(const Selection& selection, const QList<CalendarTypeEntry>& types,
              const QList<CalendarDepartmentEntry>& departments);
    // "All", "Ana", or "Ana +2": the earliest stored name and how many more.
    static QString peopleLabel(const QStringList& ids, const QMap<QString, QString>& names,
                               const QString& none);

private:
    Hooks hooks_;
    QHBoxLayout* row_;
};

}  // namespace hm
