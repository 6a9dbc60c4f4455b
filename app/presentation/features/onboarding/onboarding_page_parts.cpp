#include "presentation/features/onboarding/onboarding_page_parts.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "presentation/common/layout/plain_scroll_area.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

QVBoxLayout* onboardingPageColumn(QWidget* page) {
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    outer->addWidget(plainScrollArea(body));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 16, 24, 24);
    return column;
}

void addOnboardingHeading(QVBoxLayout* column, const QString& title, const QString& subtitle) {
    auto* heading = new QLabel(title);
    heading->setWordWrap(true);
    styleLabel(heading, TextRole::headlineSmall, {}, 700);
    column->addWidget(heading);
    auto* line = new QLabel(subtitle);
    line->setWordWrap(true);
    styleLabel(line, TextRole::bodyMedium, AppTheme::current().scheme.onSurfaceVariant);
    column->addWidget(line);
}

}  // namespace hm
