#pragma once

#include <QFrame>

namespace hm {

// A job's code on the primary colour, selectable so it can be copied.
class ProjectCodeBadge : public QFrame {
public:
    explicit ProjectCodeBadge(const QString& code, bool large = false, QWidget* parent = nullptr);
};

}  // namespace hm
