#pragma once

#include <QFrame>

namespace hm {

// The frame of a list screen's tab strip and list: the same bordered surface as the virtual table.
class TabbedListCard : public QFrame {
public:
    TabbedListCard(QWidget* header, QWidget* body, QWidget* parent = nullptr);
};

}  // namespace hm
