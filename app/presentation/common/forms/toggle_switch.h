#pragma once

#include <QAbstractButton>

namespace hm {

// An on/off switch: a rounded track with a sliding thumb, in the accent colour while on.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {44, 26}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace hm
