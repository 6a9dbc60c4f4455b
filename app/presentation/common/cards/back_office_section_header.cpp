#include "presentation/common/cards/back_office_section_header.h"

#include <QHBoxLayout>
#include <QLabel>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

BackOfficeSectionHeader::BackOfficeSectionHeader(char16_t icon, const QString& title, int count,
                                                 QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("BackOfficeSectionHeader"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto* glyph = new QLabel(this);
    glyph->setObjectName(QStringLiteral("BackOfficeSectionHeaderIcon"));
    glyph->setPixmap(glyphPixmap(icon, 20, scheme.primary));
    glyph->setFixedSize(20, 20);
    row->addWidget(glyph);

    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("BackOfficeSectionHeaderTitle"));
    styleLabel(heading, TextRole::titleMedium, {}, 600);
    row->addWidget(heading);

    if (count > 0) {
        auto* pill = new QLabel(QString::number(count), this);
        pill->setObjectName(QStringLiteral("BackOfficeSectionHeaderCount"));
        styleLabel(pill, TextRole::labelSmall, QColor(Qt::white), 700);
        pill->setAlignment(Qt::AlignCenter);
        pill->setStyleSheet(
            QStringLiteral("#BackOfficeSectionHeaderCount { background: %1; border-radius: %2px;"
                           " padding: 2px 8px; color: #FFFFFF; }")
                .arg(AppColors::css(QColor::fromRgba(kPillColor)))
                .arg(scaledRadius(this, 10)));
        row->addWidget(pill);
    }
    row->addStretch();
}

}  // namespace hm
