#pragma once

#include <QMargins>
#include <QWidget>

namespace hm {

// A title between two rules that share the free width.
class DividerSectionHeader : public QWidget {
public:
    explicit DividerSectionHeader(const QString& title, QMargins padding = {}, QWidget* parent = nullptr);
};

}  // namespace hm
