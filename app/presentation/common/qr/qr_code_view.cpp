#include "presentation/common/qr/qr_code_view.h"

#include <QPainter>

#include "core/utils/qr_code.h"
#include "presentation/common/qr/qr_code_painter.h"

namespace hm {

QrCodeView::QrCodeView(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QrCodeView::~QrCodeView() = default;

bool QrCodeView::setText(const QString& text) {
    std::optional<QrCode> encoded = QrCode::encode(text);
    code_ = encoded ? std::make_unique<QrCode>(std::move(*encoded)) : nullptr;
    update();
    return code_ != nullptr;
}

void QrCodeView::paintEvent(QPaintEvent*) {
    if (!code_) return;
    QPainter painter(this);
    QrCodePainter::paint(painter, *code_, QRectF(rect()));
}

}  // namespace hm
