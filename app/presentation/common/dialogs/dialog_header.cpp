#include "presentation/common/dialogs/dialog_header.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "presentation/common/dialogs/draggable_dialog_drag_handle.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

DialogHeader::DialogHeader(DialogHeaderOptions o, QWidget* parent) : QFrame(parent), plain_(o.plain) {
    setObjectName(QStringLiteral("DialogHeader"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    band_ = scheme.primaryContainer.isValid() ? scheme.primaryContainer : scheme.primary;
    const QColor ink =
        plain_ ? scheme.onSurface
               : (scheme.onPrimaryContainer.isValid() ? scheme.onPrimaryContainer : scheme.onPrimary);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(o.padding);
    row->setSpacing(0);
    if (o.leading) {
        row->addWidget(o.leading);
        row->addSpacing(8);
    }
    if (o.icon) {
        auto* icon = new QLabel(box);
        icon->setPixmap(glyphPixmap(o.icon, 24, ink));
        row->addWidget(icon);
        row->addSpacing(16);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title = new QLabel(o.title, box);
    title->setObjectName(QStringLiteral("DialogHeaderTitle"));
    styleLabel(title, TextRole::titleLarge, ink, 600);
    title->setWordWrap(true);
    texts->addWidget(title);
    if (!o.subtitle.isEmpty()) {
        auto* subtitle = new QLabel(o.subtitle, box);
        subtitle->setObjectName(QStringLiteral("DialogHeaderSubtitle"));
        styleLabel(subtitle, TextRole::bodySmall, plain_ ? scheme.outline : ink);
        subtitle->setWordWrap(true);
        texts->addWidget(subtitle);
    }
    row->addLayout(texts, 1);
    if (o.trailing) row->addWidget(o.trailing);
    close_ = new QToolButton(box);
    close_->setObjectName(QStringLiteral("DialogHeaderClose"));
    close_->setIcon(glyphIcon(Glyph::close, 22, ink));
    close_->setIconSize(QSize(22, 22));
    close_->setEnabled(o.closeEnabled);
    if (o.onClose) connect(close_, &QToolButton::clicked, this, o.onClose);
    row->addSpacing(8);
    row->addWidget(close_, 0, Qt::AlignTop);
    outer->addWidget(new DraggableDialogDragHandle(box, this));
}

void DialogHeader::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (plain_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double r = scaledRadius(this, 28);
    QPainterPath path;
    const QRectF box = rect();
    path.moveTo(box.left(), box.bottom() + 1);
    path.lineTo(box.left(), box.top() + r);
    path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 180, -90);
    path.lineTo(box.right() + 1 - r, box.top());
    path.arcTo(QRectF(box.right() + 1 - 2 * r, box.top(), 2 * r, 2 * r), 90, -90);
    path.lineTo(box.right() + 1, box.bottom() + 1);
    path.closeSubpath();
    painter.fillPath(path, band_);
}

}  // namespace hm
