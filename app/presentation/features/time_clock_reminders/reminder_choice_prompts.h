#pragma once

#include <QCoro/QCoroTask>
#include <chrono>
#include <optional>

class QDialog;
class QWidget;

namespace hm {

// "I'll be late": 15, 30, 60 or 90 minutes, or nothing when cancelled or closed.
QCoro::Task<std::optional<std::chrono::minutes>> showDelayInputDialog(QWidget* context);
// The dialog behind showDelayInputDialog, open but not shown (tests drive it directly); a chosen chip
// accepts it with the minutes in the "minutes" property.
QDialog* createDelayInputDialog(QWidget* context);

// "Snooze for...": 10, 15 or 30 minutes, or nothing when dismissed.
QCoro::Task<std::optional<std::chrono::minutes>> showSnoozeBottomSheet(QWidget* context);

}  // namespace hm
