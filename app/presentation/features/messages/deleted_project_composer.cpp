#include "presentation/features/messages/deleted_project_composer.h"

#include <QHBoxLayout>
#include <QLabel>

#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

DeletedProjectComposer::DeletedProjectComposer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("deletedProjectComposer"));
    setAttribute(Qt::WA_StyledBackground);
    const ColorScheme& scheme = AppTheme::current().scheme;
    setStyleSheet(QStringLiteral("#deletedProjectComposer { background: %1; border-top: 1px solid %2; }")
                      .arg(scheme.surfaceContainerHighest.name(), scheme.outlineVariant.name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(8);
    row->addStretch(1);
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(Glyph::lock, 16, scheme.onSurfaceVariant));
    row->addWidget(icon);
    auto* text = new QLabel(uiTexts().projectDeletedChatReadOnly(), this);
    text->setObjectName(QStringLiteral("deletedProjectNotice"));
    styleLabel(text, TextRole::bodySmall, scheme.onSurfaceVariant);
    row->addWidget(text);
    row->addStretch(1);
}

}  // namespace hm
