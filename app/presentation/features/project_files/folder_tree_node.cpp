#include "presentation/features/project_files/folder_tree_node.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "presentation/common/colors/color_from_hex.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_files/project_files_glyphs.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr qint64 kLongPressMs = 500;

QColor selectedTint(const ColorScheme& scheme) {
    QColor tint = scheme.primaryContainer.isValid() ? scheme.primaryContainer : scheme.primary;
    tint.setAlphaF(0.5f);
    return tint;
}

}  // namespace

FolderTreeNode::FolderTreeNode(FolderTreeNodeOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("folderTreeNode"));
    setCursor(Qt::PointingHandCursor);
    const ColorScheme& scheme = AppTheme::current().scheme;
    const bool selected = options_.isSelected;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(indentFor(options_.depth), 6, 8, 6);
    row->setSpacing(0);
    auto* arrow = new QLabel;
    arrow->setFixedWidth(16);
    if (options_.hasChildren)
        arrow->setPixmap(
            glyphPixmap(options_.isExpanded ? Glyph::expandMore : Glyph::chevronRight, 16, scheme.outline));
    row->addWidget(arrow);
    row->addSpacing(4);
    QColor iconColor = selected ? scheme.primary : scheme.onSurfaceVariant;
    if (selected && options_.colorHex) {
        const QColor own = colorFromHex(*options_.colorHex);
        if (own.isValid()) iconColor = own;
    }
    auto* icon = new QLabel;
    icon->setPixmap(glyphPixmap(options_.icon ? options_.icon : Glyph::folderClosed, 16, iconColor));
    row->addWidget(icon);
    row->addSpacing(8);
    auto* label = new ElidedLabel(options_.label);
    label->setObjectName(QStringLiteral("folderTreeLabel"));
    styleLabel(label, TextRole::bodySmall, selected ? scheme.primary : scheme.onSurface,
               selected ? 600 : 400);
    row->addWidget(label, 1);
    if (options_.sharedWithClient) {
        auto* eye = new QLabel;
        eye->setPixmap(glyphPixmap(Glyph::visibility, 13, scheme.primary));
        eye->setToolTip(uiText(&AppLocalizations::sharedWithClient, "Shared with client"));
        row->addWidget(eye);
        row->addSpacing(4);
    }
    if (options_.fileCount && *options_.fileCount > 0) {
        auto* badge = new QLabel(QString::number(*options_.fileCount));
        badge->setObjectName(QStringLiteral("folderTreeBadge"));
        badge->setAlignment(Qt::AlignCenter);
        badge->setMinimumWidth(20);
        styleLabel(badge, TextRole::labelSmall, scheme.onSurfaceVariant);
        badge->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border-radius: 8px; padding: 1px 6px; }")
                .arg(scheme.surfaceContainerHighest.name()));
        row->addWidget(badge);
    }
    if (options_.onDelete) {
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("folderTreeRemove"));
        remove->setAutoRaise(true);
        remove->setFixedSize(24, 24);
        remove->setIconSize(QSize(14, 14));
        remove->setIcon(glyphIcon(Glyph::close, 14, scheme.onSurfaceVariant));
        std::function<void()> onDelete = options_.onDelete;
        connect(remove, &QToolButton::clicked, this, [onDelete] { onDelete(); });
        row->addWidget(remove);
    }
}

void FolderTreeNode::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!options_.isSelected) return;
    const ColorScheme& scheme = AppTheme::current().scheme;
    QPainter painter(this);
    painter.fillRect(rect(), selectedTint(scheme));
    painter.fillRect(QRect(0, 0, 3, height()), scheme.primary);
}

void FolderTreeNode::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    pressedAt_ = QDateTime::currentMSecsSinceEpoch();
    if (event->button() == Qt::RightButton && options_.onLongPress) options_.onLongPress();
}

void FolderTreeNode::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    const bool longPress =
        pressedAt_ >= 0 && QDateTime::currentMSecsSinceEpoch() - pressedAt_ >= kLongPressMs;
    pressedAt_ = -1;
    if (longPress && options_.onLongPress) {
        options_.onLongPress();
        return;
    }
    if (options_.onTap) options_.onTap();
}

}  // namespace hm
