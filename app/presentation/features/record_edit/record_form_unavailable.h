#pragma once

#include <QString>

class QWidget;

namespace hm {

// The shared "not available yet" page standing for a record form that has not landed yet.
QWidget* recordFormUnavailable(const QString& formScreen);

}  // namespace hm
