#pragma once

#include <QWidget>
#include <memory>

namespace hm {

class QrCode;

// Shows one QR code, scaled to the widget as vector squares (sharp at any size and screen scale).
// Without a code (nothing set, or a text too long to encode) it shows nothing.
class QrCodeView : public QWidget {
    Q_OBJECT
public:
    explicit QrCodeView(QWidget* parent = nullptr);
    ~QrCodeView() override;

    // Encodes the text; false when it does not fit a QR code, leaving the view empty.
    bool setText(const QString& text);
    const QrCode* code() const { return code_.get(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    QSize sizeHint() const override { return {160, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QrCode> code_;
};

}  // namespace hm
