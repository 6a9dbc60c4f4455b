#include "presentation/common/colors/color_wheel.h"

#include <QConicalGradient>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QtMath>

namespace hm {

namespace {
constexpr int kDiameter = 190;
constexpr int kRing = 20;
}  // namespace

class ColorWheel::Surface : public QWidget {
public:
    explicit Surface(ColorWheel* wheel) : QWidget(wheel), wheel_(wheel) {
        setFixedSize(kDiameter, kDiameter);
        setCursor(Qt::CrossCursor);
    }

    QRectF square() const {
        const double inner = kDiameter / 2.0 - kRing - 4;
        const double half = inner / std::sqrt(2.0);
        return {kDiameter / 2.0 - half, kDiameter / 2.0 - half, half * 2, half * 2};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(kDiameter / 2.0, kDiameter / 2.0);
        QConicalGradient ring(centre, 0);
        for (int i = 0; i <= 6; ++i)
            ring.setColorAt(i / 6.0, QColor::fromHsvF(std::fmod(i / 6.0, 1.0), 1, 1));
        QPainterPath band;
        band.addEllipse(centre, kDiameter / 2.0, kDiameter / 2.0);
        band.addEllipse(centre, kDiameter / 2.0 - kRing, kDiameter / 2.0 - kRing);
        p.fillPath(band, ring);

        const QColor colour = wheel_->color_;
        const double hue = std::max(0.0, double(colour.hsvHueF()));
        const QRectF box = square();
        QLinearGradient across(box.topLeft(), box.topRight());
        across.setColorAt(0, Qt::white);
        across.setColorAt(1, QColor::fromHsvF(hue, 1, 1));
        p.fillRect(box, across);
        QLinearGradient down(box.topLeft(), box.bottomLeft());
        down.setColorAt(0, QColor(0, 0, 0, 0));
        down.setColorAt(1, Qt::black);
        p.fillRect(box, down);

        // Markers: the hue on the ring, saturation and value in the square.
        const double angle = qDegreesToRadians(hue * 360.0);
        const double radius = kDiameter / 2.0 - kRing / 2.0;
        const QPointF huePoint(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle));
        const QPointF shadePoint(box.left() + colour.hsvSaturationF() * box.width(),
                                 box.top() + (1 - colour.valueF()) * box.height());
        for (const QPointF& point : {huePoint, shadePoint}) {
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(point, 6, 6);
            p.setPen(QPen(QColor(0, 0, 0, 90), 1));
            p.drawEllipse(point, 7.5, 7.5);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        const QPointF offset = at - QPointF(kDiameter / 2.0, kDiameter / 2.0);
        const double distance = std::hypot(offset.x(), offset.y());
        if (distance >= kDiameter / 2.0 - kRing && distance <= kDiameter / 2.0)
            dragging_ = Drag::hue;
        else if (square().contains(at))
            dragging_ = Drag::shade;
        else
            dragging_ = Drag::none;
        track(at);
    }
    void mouseMoveEvent(QMouseEvent* event) override { track(event->position()); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        track(event->position());
        if (dragging_ != Drag::none) emit wheel_->colorCommitted(wheel_->color_);
        dragging_ = Drag::none;
    }

private:
    enum class Drag { none, hue, shade };

    void track(const QPointF& at) {
        const QColor current = wheel_->color_;
        const double hue = std::max(0.0, double(current.hsvHueF()));
        if (dragging_ == Drag::hue) {
            const QPointF offset = at - QPointF(kDiameter / 2.0, kDiameter / 2.0);
            double degrees = qRadiansToDegrees(std::atan2(-offset.y(), offset.x()));
            if (degrees < 0) degrees += 360;
            wheel_->preview(QColor::fromHsvF(degrees / 360.0, current.hsvSaturationF(), current.valueF()));
        } else if (dragging_ == Drag::shade) {
            const QRectF box = square();
            const double s = std::clamp((at.x() - box.left()) / box.width(), 0.0, 1.0);
            const double v = 1 - std::clamp((at.y() - box.top()) / box.height(), 0.0, 1.0);
            wheel_->preview(QColor::fromHsvF(hue, s, v));
        }
    }

    ColorWheel* wheel_;
    Drag dragging_ = Drag::none;
};

ColorWheel::ColorWheel(const QColor& color, QWidget* parent)
    : QWidget(parent), color_(color), surface_(new Surface(this)), code_(new QLineEdit(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(surface_, 0, Qt::AlignHCenter);
    code_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("#?[0-9A-Fa-f]{0,6}")), code_));
    code_->setAlignment(Qt::AlignCenter);
    code_->setFixedWidth(120);
    code_->setText(codeOf(color_));
    connect(code_, &QLineEdit::editingFinished, this, &ColorWheel::commitCode);
    column->addWidget(code_, 0, Qt::AlignHCenter);
}

QString ColorWheel::codeOf(const QColor& color) {
    return QStringLiteral("#%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

void ColorWheel::setColor(const QColor& color) {
    color_ = color;
    code_->setText(codeOf(color));
    surface_->update();
}

void ColorWheel::preview(const QColor& color) {
    color_ = color;
    code_->setText(codeOf(color));
    surface_->update();
}

void ColorWheel::commitCode() {
    QString text = code_->text().trimmed();
    if (!text.startsWith(u'#')) text.prepend(u'#');
    const QColor entered(text);
    if (text.size() != 7 || !entered.isValid()) {
        code_->setText(codeOf(color_));
        return;
    }
    if (codeOf(entered) == codeOf(color_) && !code_->isModified()) return;
    code_->setModified(false);
    preview(entered);
    emit colorCommitted(color_);
}

}  // namespace hm
