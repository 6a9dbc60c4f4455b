#include "presentation/shell/marks/hm_flag_line.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "presentation/shell/marks/hm_mark_font.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

// A pennant whose flying end has a notch, in the same pink in both themes.
class FlagShape : public QWidget {
public:
    explicit FlagShape(QWidget* parent) : QWidget(parent) { setFixedSize(28, 16); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double w = width();
        const double h = height();
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(w, h / 4);
        path.lineTo(0.82 * w, h / 2);
        path.lineTo(w, 3 * h / 4);
        path.lineTo(0, h);
        path.closeSubpath();
        painter.fillPath(path, QColor::fromRgba(HmFlagLine::kFlagColor));
    }
};

}  // namespace

HmFlagLine::HmFlagLine(const QString& message, const QString& actionText, std::function<void()> onTap,
                       QWidget* parent)
    : QFrame(parent), message_(message), onTap_(std::move(onTap)) {
    const HmColors& colors = hmColors(this);
    setObjectName(QStringLiteral("hmFlagLine"));
    setMinimumHeight(56);
    setStyleSheet(QStringLiteral("#hmFlagLine { border: none; border-bottom: 1px solid %1; }")
                      .arg(colors[u"line"].name()));
    if (onTap_) setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(12);
    row->addWidget(new FlagShape(this), 0, Qt::AlignVCenter);
    auto* text = new QLabel(message, this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFont(hmMarkFont(16, 400));
    text->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"ink"].name()));
    row->addWidget(text, 1);
    if (!actionText.isEmpty()) {
        auto* action = new QLabel(actionText, this);
        action->setObjectName(QStringLiteral("hmFlagAction"));
        action->setTextFormat(Qt::PlainText);
        QFont font = hmMarkFont(16, 700);
        font.setUnderline(true);
        action->setFont(font);
        action->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"signal"].name()));
        row->addWidget(action);
    }
}

void HmFlagLine::tap() {
    if (onTap_) onTap_();
}

void HmFlagLine::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) tap();
    QFrame::mouseReleaseEvent(event);
}

}  // namespace hm
