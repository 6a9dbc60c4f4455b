#include "presentation/common/cards/form_section_header.h"

#include <QLabel>
#include <QVBoxLayout>

#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

FormSectionHeader::FormSectionHeader(const QString& title, const QString& description, QMargins padding,
                                     QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("FormSectionHeader"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding);
    column->setSpacing(2);
    auto* heading = new QLabel(title, this);
    styleLabel(heading, TextRole::titleSmall, {}, 600);
    column->addWidget(heading);
    if (!description.isEmpty()) {
        auto* text = new QLabel(description, this);
        text->setObjectName(QStringLiteral("FormSectionHeaderDescription"));
        styleLabel(text, TextRole::bodySmall, AppTheme::current().scheme.onSurfaceVariant);
        text->setWordWrap(true);
        column->addWidget(text);
    }
}

}  // namespace hm
