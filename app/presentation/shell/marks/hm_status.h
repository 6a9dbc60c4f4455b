#pragma once

#include <QColor>
#include <QWidget>

namespace hm {

// A status: a small filled square in the colour and the label beside it in the same colour.
class HmStatus : public QWidget {
public:
    HmStatus(const QString& label, const QColor& color, QWidget* parent = nullptr);
    QString label() const { return label_; }
    QColor color() const { return color_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
    QColor color_;
};

}  // namespace hm
