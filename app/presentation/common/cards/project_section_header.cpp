#include "presentation/common/cards/project_section_header.h"

#include <QHBoxLayout>
#include <QLabel>

#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ProjectSectionHeader::ProjectSectionHeader(char16_t icon, const QString& title, bool busy, QWidget* badge,
                                           QWidget* actions, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ProjectSectionHeader"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* mark = new QLabel(this);
    mark->setPixmap(glyphIcon(icon, 20, AppTheme::current().scheme.primary).pixmap(20, 20));
    row->addWidget(mark);
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("ProjectSectionHeaderTitle"));
    text->setTextFormat(Qt::PlainText);
    styleLabel(text, TextRole::titleMedium, {}, QFont::DemiBold);
    text->setText(text->fontMetrics().elidedText(title, Qt::ElideRight, 320));
    text->setToolTip(title);
    row->addWidget(text);
    if (badge) row->addWidget(badge);
    if (busy) {
        auto* loader = new AppLoader(14, {}, {}, this);
        loader->setObjectName(QStringLiteral("ProjectSectionHeaderBusy"));
        row->addWidget(loader);
    }
    row->addStretch(1);
    if (actions) row->addWidget(actions);
}

}  // namespace hm
