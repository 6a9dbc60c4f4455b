#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

class QWidget;

namespace hm {

// Tells the user that exporting needs a working QuickBooks connection and offers the QuickBooks settings;
// `go` receives "/quickbooks" when the user accepts.
QCoro::Task<> showQuickBooksNotConnectedDialog(QWidget* context, std::function<void(const QString&)> go);

}  // namespace hm
