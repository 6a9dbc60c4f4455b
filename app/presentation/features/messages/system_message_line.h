#pragma once

#include <QWidget>

namespace hm {

// A system message of a chat ("Ana joined"): its text centred in small italics on a muted pill.
class SystemMessageLine : public QWidget {
    Q_OBJECT
public:
    explicit SystemMessageLine(const QString& text, QWidget* parent = nullptr);
};

}  // namespace hm
