#pragma once

#include <QWidget>

namespace hm {

// A section's head: bold text over a 2-pixel ink underline.
class HmSectionHead : public QWidget {
public:
    explicit HmSectionHead(const QString& text, QWidget* parent = nullptr);
    QString text() const { return text_; }

private:
    QString text_;
};

}  // namespace hm
