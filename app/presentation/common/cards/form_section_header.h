#pragma once

#include <QMargins>
#include <QWidget>

namespace hm {

// The title of a form section with an optional description under it.
class FormSectionHeader : public QWidget {
public:
    FormSectionHeader(const QString& title, const QString& description = {}, QMargins padding = {},
                      QWidget* parent = nullptr);
};

}  // namespace hm
