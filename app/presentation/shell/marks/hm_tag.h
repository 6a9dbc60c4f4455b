#pragma once

#include <QLabel>

namespace hm {

// A job code or similar short mark: capitals, small and bold, in a thin ink border.
class HmTag : public QLabel {
public:
    explicit HmTag(const QString& text, QWidget* parent = nullptr);
};

}  // namespace hm
