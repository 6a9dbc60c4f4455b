#pragma once

#include <QDate>
#include <QSet>
#include <QStringList>
#include <functional>

class QWidget;

namespace hm {

// What the calendar screen hands each period page.
struct CalendarPeriodInputs {
    QSet<QString> selectedTypeKeys;  // empty: every type
    QStringList assignedUserIds;
    QStringList salespersonIds;
    std::function<void()> onPrevious{};
    std::function<void()> onNext{};
    std::function<void(QDate)> onOpenDay{};
    // The screen's view-mode button, made afresh for each page's header.
    std::function<QWidget*(QWidget* parent)> viewModeButton{};
    bool canManage = false;
};

}  // namespace hm
