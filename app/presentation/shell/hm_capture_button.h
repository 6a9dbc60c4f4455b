#pragma once

#include <QAbstractButton>

namespace hm {

// The round plus in the middle of the field bar that opens the quick capture sheet.
class HmCaptureButton : public QAbstractButton {
public:
    explicit HmCaptureButton(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {64, 64}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace hm
