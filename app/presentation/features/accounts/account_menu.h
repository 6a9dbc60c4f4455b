#pragma once

#include <QCoro/QCoroTask>
#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

namespace hm {

// The per-account menu of the list (view, edit, delete) at a screen position; `onChoice` gets "view",
// "edit" or "delete" and nothing runs when the menu closes without a choice.
void showAccountMenu(QWidget* context, const QPoint& globalPosition,
                     std::function<void(const QString&)> onChoice);

// The question before an account is deleted; true only when confirmed.
QCoro::Task<bool> confirmAccountDelete(QWidget* context);

}  // namespace hm
