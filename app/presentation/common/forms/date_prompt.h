#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <functional>
#include <optional>

class QWidget;

namespace hm {

// Asks for a calendar day between `first` and `last`, starting at `initial` (clamped into the range);
// none when dismissed. Forms under test put their own answer in through setDatePrompt.
QCoro::Task<std::optional<QDate>> pickCalendarDate(QWidget* context, QDate initial, QDate first, QDate last);

using DatePrompt =
    std::function<std::optional<QDate>(QWidget* context, QDate initial, QDate first, QDate last)>;
void setDatePrompt(DatePrompt prompt);

}  // namespace hm
