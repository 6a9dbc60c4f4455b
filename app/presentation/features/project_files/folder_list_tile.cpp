#include "presentation/features/project_files/folder_list_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/features/project_files/project_files_glyphs.h"
#include "presentation/features/project_files/staged_remove_button.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

FolderListTile::FolderListTile(const QString& name, int fileCount, std::function<void()> onTap,
                               std::function<void()> onRemove, QWidget* parent)
    : QFrame(parent), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("stagedFolderTile"));
    setCursor(Qt::PointingHandCursor);
    const ColorScheme& scheme = AppTheme::current().scheme;
    QColor fill = scheme.primaryContainer;
    fill.setAlphaF(0.3f);
    setStyleSheet(
        QStringLiteral("#stagedFolderTile { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(fill.name(QColor::HexArgb), scheme.outlineVariant.name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(0);
    auto* icon = new QLabel;
    icon->setPixmap(glyphPixmap(Glyph::folderClosed, 24, scheme.primary));
    row->addWidget(icon);
    row->addSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new ElidedLabel(name);
    title->setObjectName(QStringLiteral("stagedFolderName"));
    styleLabel(title, TextRole::bodyMedium, {}, 500);
    auto* count = new QLabel(countText(fileCount));
    count->setObjectName(QStringLiteral("stagedFolderCount"));
    styleLabel(count, TextRole::bodySmall, scheme.onSurfaceVariant);
    texts->addWidget(title);
    texts->addWidget(count);
    row->addLayout(texts, 1);
    auto* chevron = new QLabel;
    chevron->setPixmap(glyphPixmap(Glyph::chevronRight, 20, scheme.outline));
    row->addWidget(chevron);
    row->addWidget(stagedRemoveButton(QStringLiteral("removeStagedFolder"), std::move(onRemove)));
}

QString FolderListTile::countText(int fileCount) {
    return QString::number(fileCount) + (fileCount == 1 ? QStringLiteral(" item") : QStringLiteral(" items"));
}

void FolderListTile::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

}  // namespace hm
