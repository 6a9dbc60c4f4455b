#pragma once

#include <QColor>
#include <QWidget>

namespace hm {

// The status line of the shell's marks: a 10 px square in the status colour and the label in that colour.
class HmStatus : public QWidget {
    Q_OBJECT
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
