#include <QImage>
#include <QPainter>

#include "core/utils/qr_code.h"
#include "presentation/common/pdf/pdf_blocks.h"
#include "presentation/common/pdf/pdf_image.h"
#include "presentation/common/qr/qr_code_painter.h"

namespace hm::pdf {
namespace {

class GapBlock final : public Block {
public:
    GapBlock(double height, double width) : size_(width, height) {}
    QSizeF measure(const LayoutEnv&, double maxWidth) override {
        return {std::min(size_.width(), maxWidth), size_.height()};
    }
    void paint(QPainter&, const LayoutEnv&, const QRectF&) override {}

private:
    QSizeF size_;
};

class RuleBlock final : public Block {
public:
    RuleBlock(double height, double thickness, QColor color)
        : height_(height), thickness_(thickness), color_(color) {}
    QSizeF measure(const LayoutEnv&, double maxWidth) override { return {maxWidth, height_}; }
    void paint(QPainter& painter, const LayoutEnv&, const QRectF& rect) override {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        painter.drawRect(QRectF(rect.left(), rect.center().y() - thickness_ / 2, rect.width(), thickness_));
        painter.restore();
    }
    bool fillsWidth() const override { return true; }

private:
    double height_;
    double thickness_;
    QColor color_;
};

class ImageBlock final : public Block {
public:
    ImageBlock(const PdfImage& image, double width, double height) : box_(width, height) {
        image_ = image.isRaw() ? image.raw : QImage::fromData(image.encoded);
    }
    QSizeF measure(const LayoutEnv&, double maxWidth) override {
        return {std::min(box_.width(), maxWidth), box_.height()};
    }
    void paint(QPainter& painter, const LayoutEnv&, const QRectF& rect) override {
        if (image_.isNull() || image_.width() <= 0 || image_.height() <= 0) return;
        QSizeF fitted = QSizeF(image_.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        const QRectF target(rect.left() + (rect.width() - fitted.width()) / 2,
                            rect.top() + (rect.height() - fitted.height()) / 2, fitted.width(),
                            fitted.height());
        painter.drawImage(target, image_);
    }

private:
    QSizeF box_;
    QImage image_;
};

class QrBlock final : public Block {
public:
    QrBlock(const QString& content, double side, QColor dark)
        : code_(QrCode::encode(content, QrCode::ErrorCorrection::low)), side_(side), dark_(dark) {}
    QSizeF measure(const LayoutEnv&, double maxWidth) override { return {std::min(side_, maxWidth), side_}; }
    void paint(QPainter& painter, const LayoutEnv&, const QRectF& rect) override {
        if (!code_) return;
        QrCodePainter::paint(painter, *code_, QRectF(rect.topLeft(), QSizeF(side_, side_)), dark_, Qt::white,
                             0);
    }

private:
    std::optional<QrCode> code_;
    double side_;
    QColor dark_;
};

}  // namespace

BlockPtr gap(double height, double width) {
    return std::make_shared<GapBlock>(height, width);
}

BlockPtr rule(double height, double thickness, QColor color) {
    return std::make_shared<RuleBlock>(height, thickness, color);
}

BlockPtr image(const PdfImage& picture, double width, double height) {
    return std::make_shared<ImageBlock>(picture, width, height);
}

BlockPtr qrCode(const QString& content, double side, QColor dark) {
    return std::make_shared<QrBlock>(content, side, dark);
}

}  // namespace hm::pdf
