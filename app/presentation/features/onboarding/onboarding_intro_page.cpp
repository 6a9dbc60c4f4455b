#include "presentation/features/onboarding/onboarding_intro_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/features/onboarding/onboarding_page_parts.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QLabel* badge(const FabricatorOnboardingStep& step, QWidget* parent) {
    const QColor accent = QColor::fromRgba(step.color);
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("onboardingBadge"));
    label->setFixedSize(120, 120);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(glyphPixmap(step.icon, 56, accent));
    label->setStyleSheet(QStringLiteral("#onboardingBadge { border-radius: 60px; background: "
                                        "qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %1, stop:1 %2); }")
                             .arg(AppColors::css(AppColors::withAlpha(accent, 0.18)),
                                  AppColors::css(AppColors::withAlpha(accent, 0.06))));
    return label;
}

QFrame* highlights(const FabricatorOnboardingStep& step, QWidget* parent) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("onboardingHighlights"));
    box->setStyleSheet(QStringLiteral("#onboardingHighlights { border: 1px solid %1; border-radius: 12px; }")
                           .arg(scheme.outlineVariant.name()));
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(20, 16, 20, 16);
    rows->setSpacing(12);
    for (const QString& feature : step.features) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* mark = new QLabel(box);
        mark->setPixmap(glyphPixmap(Glyph::checkCircle, 20, QColor::fromRgba(step.color)));
        row->addWidget(mark, 0, Qt::AlignTop);
        auto* text = new QLabel(feature, box);
        text->setWordWrap(true);
        styleLabel(text, TextRole::bodyLarge);
        row->addWidget(text, 1);
        rows->addLayout(row);
    }
    return box;
}

}  // namespace

OnboardingIntroPage::OnboardingIntroPage(const FabricatorOnboardingStep& step, QWidget* parent)
    : QWidget(parent) {
    // A centred column of readable width inside the page's scrolling body.
    auto* centring = new QHBoxLayout;
    onboardingPageColumn(this)->addLayout(centring, 1);
    auto* body = new QWidget;
    body->setMaximumWidth(560);
    centring->addWidget(body);
    column_ = new QVBoxLayout(body);
    column_->setContentsMargins(0, 8, 0, 8);
    column_->setSpacing(16);
    column_->addStretch(1);
    column_->addWidget(badge(step, body), 0, Qt::AlignHCenter);
    column_->addSpacing(8);
    auto* title = new QLabel(step.title, body);
    title->setObjectName(QStringLiteral("onboardingTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    styleLabel(title, TextRole::headlineSmall, {}, 700);
    column_->addWidget(title);
    auto* description = new QLabel(step.description, body);
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    styleLabel(description, TextRole::bodyLarge, AppTheme::current().scheme.onSurfaceVariant);
    column_->addWidget(description);
    column_->addSpacing(8);
    column_->addWidget(highlights(step, body));
    column_->addStretch(1);
}

void OnboardingIntroPage::setFooter(QWidget* footer) {
    if (footer_) {
        footer_->hide();
        footer_->setParent(nullptr);
        footer_->deleteLater();
    }
    footer_ = footer;
    // Just above the closing stretch, so the page stays centred with or without it.
    if (footer_) column_->insertWidget(column_->count() - 1, footer_);
}

}  // namespace hm
