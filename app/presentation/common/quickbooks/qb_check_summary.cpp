#include "presentation/common/quickbooks/qb_check_summary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/quickbooks/qb_check_texts.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

QColor qbSummaryColor(QbCheckSummaryText::Tone tone) {
    switch (tone) {
        case QbCheckSummaryText::Tone::bad:
            return qbCheckColor(kQbCheckRed);
        case QbCheckSummaryText::Tone::attention:
            return qbCheckColor(kQbCheckAmber);
        case QbCheckSummaryText::Tone::good:
            return qbCheckColor(kQbCheckGreen);
        case QbCheckSummaryText::Tone::muted:
            break;
    }
    return AppTheme::current().scheme.onSurfaceVariant;
}

}  // namespace

QbCheckSummary::QbCheckSummary(const std::optional<QbReconciliation>& reconciliation,
                               std::function<void()> onCheck, bool busy, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("qbCheckSummary"));
    const QbCheckSummaryText summary = QbCheckSummaryText::of(reconciliation);
    if (!summary.shown) {
        setFixedSize(0, 0);
        hide();
        return;
    }
    const QColor muted = AppTheme::current().scheme.onSurfaceVariant;
    const QColor colour = qbSummaryColor(summary.tone);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 4, 0, 0);
    line->setSpacing(6);
    auto* icon = new QLabel;
    const char16_t glyph = summary.tone == QbCheckSummaryText::Tone::muted ? Glyph::cloudOff
                           : summary.allMatch                              ? Glyph::checkCircle
                                                                           : Glyph::errorOutline;
    icon->setPixmap(glyphPixmap(glyph, 14, colour));
    line->addWidget(icon);
    auto* text = new QLabel(summary.text);
    text->setObjectName(QStringLiteral("qbCheckSummaryText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    styleLabel(text, TextRole::labelSmall, colour, summary.allMatch ? 0 : 600);
    line->addWidget(text, 1);
    if (reconciliation->checkedAt) {
        const QTime time = reconciliation->checkedAt->toQDateTime().toLocalTime().time();
        auto* checked = new QLabel(uiTexts().qbRecCheckedAt(time.toString(QStringLiteral("HH:mm"))));
        checked->setObjectName(QStringLiteral("qbCheckSummaryCheckedAt"));
        styleLabel(checked, TextRole::labelSmall, muted);
        line->addWidget(checked);
    }
    auto* check =
        new QPushButton(busy ? QStringLiteral("…") : uiText(&L::qbRecCheckQuickBooks, "Check QuickBooks"));
    check->setObjectName(QStringLiteral("qbCheckSummaryCheck"));
    check->setProperty("hmVariant", QStringLiteral("text"));
    check->setIcon(glyphIcon(Glyph::refresh, 14, muted));
    check->setEnabled(!busy);
    connect(check, &QPushButton::clicked, this, [onCheck = std::move(onCheck)] {
        if (onCheck) onCheck();
    });
    line->addWidget(check);
}

}  // namespace hm
