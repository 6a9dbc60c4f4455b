#pragma once

#include <QWidget>

namespace hm {

// "Label: value" on one line of a detail card; the value can be selected and copied.
class InfoRowInline : public QWidget {
public:
    InfoRowInline(const QString& label, const QString& value, char16_t icon = 0, QWidget* parent = nullptr);
};

}  // namespace hm
