#include "presentation/common/quickbooks/qb_discrepancy_notice.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/utils/currency_formatter.h"
#include "data/state/integrations/project_reconciliation_state.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/quickbooks/qb_check_badge.h"
#include "presentation/common/quickbooks/qb_check_texts.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

// The fixed words of a QuickBooks-only document in the notice, by the interface language.
QString qbNotInAppWords() {
    const AppLocalizations& texts = uiTexts();
    if (texts.isPortuguese()) return QStringLiteral("No QuickBooks, mas não no app");
    if (texts.isSpanish()) return QStringLiteral("En QuickBooks, pero no en la app");
    return QStringLiteral("In QuickBooks, not in the app");
}

}  // namespace

QbDiscrepancyNotice::QbDiscrepancyNotice(state::ProviderContainer& container, QString projectId,
                                         bool showMoney, QWidget* parent)
    : QWidget(parent), container_(container), projectId_(std::move(projectId)), showMoney_(showMoney) {
    setObjectName(QStringLiteral("qbDiscrepancyNotice"));
    body_ = new QVBoxLayout(this);
    body_->setContentsMargins(0, 0, 0, 0);
    watcher_ = new state::Watcher(this);
    watcher_->watch(container_, projectQuickBooksReconciliationProvider(projectId_),
                    [this](const auto&) { render(); });
    watcher_->watch(container_, userSettingsProvider, [this](const auto&) { render(); });
}

void QbDiscrepancyNotice::render() {
    clearLayoutLater(body_);
    const auto value = container_.read(projectQuickBooksReconciliationProvider(projectId_));
    const QbReconciliation* reconciliation = value.valueOrNull();
    const bool empty =
        !reconciliation || !reconciliation->connected ||
        (reconciliation->counts.inSync + reconciliation->counts.warning + reconciliation->counts.error == 0 &&
         reconciliation->quickbooksOnly.empty());
    if (empty || parentWidget()) setVisible(!empty);
    if (empty) return;
    const SectionFormats formats = SectionFormats::read(container_);
    const auto money = [formats](double amount) { return formats.money.format(amount); };
    std::vector<const QbReconciliationRow*> flagged;
    for (const QbReconciliationRow& row : reconciliation->rows) {
        if (!row.matches()) flagged.push_back(&row);
    }
    const bool reachable = !reconciliation->quickbooksUnreachable;
    const bool allSet = flagged.empty() && reconciliation->quickbooksOnly.empty() && reachable;
    const QColor muted = AppTheme::current().scheme.onSurfaceVariant;
    const QColor colour = !reachable                         ? muted
                          : allSet                           ? qbCheckColor(kQbCheckGreen)
                          : reconciliation->counts.error < 1 ? qbCheckColor(kQbCheckAmber)
                                                             : qbCheckColor(kQbCheckRed);
    auto* card = new QFrame;
    card->setProperty("hmCard", true);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 12, 12, 12);
    auto* icon = new QLabel;
    icon->setPixmap(glyphPixmap(allSet ? Glyph::checkCircle : Glyph::errorOutline, 18, colour));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    const QString titleText =
        !reachable ? uiText(&L::qbRecUnreachable, "Could not read QuickBooks — showing the app side only")
        : allSet   ? uiText(&L::qbRecAllSet, "All set")
                   : uiText(&L::qbRecBeforeInvoicing, "Check before invoicing");
    auto* title = new QLabel(titleText);
    title->setObjectName(QStringLiteral("qbDiscrepancyTitle"));
    title->setWordWrap(true);
    styleLabel(title, TextRole::titleSmall, colour, 600);
    lines->addWidget(title);
    if (allSet) {
        auto* match = new QLabel(uiText(&L::qbRecAllMatch, "Everything matches QuickBooks"));
        styleLabel(match, TextRole::bodySmall, muted);
        lines->addWidget(match);
    }
    for (const QbReconciliationRow* flaggedRow : flagged) {
        auto* line = new QHBoxLayout;
        QString lead = QStringLiteral("• ");
        if (!flaggedRow->localNumber.isEmpty()) lead += flaggedRow->localNumber + QStringLiteral(" · ");
        auto* leadLabel = new QLabel(lead);
        leadLabel->setTextFormat(Qt::PlainText);
        styleLabel(leadLabel, TextRole::labelSmall, muted);
        line->addWidget(leadLabel);
        line->addWidget(new QbCheckBadge(container_, *flaggedRow, showMoney_, money, projectId_), 1);
        lines->addLayout(line);
    }
    for (const QbOnlyRow& only : reconciliation->quickbooksOnly) {
        QString text = QStringLiteral("• ") + qbOnlyEntityLabel(only);
        if (only.docNumber && !only.docNumber->isEmpty()) text += u' ' + *only.docNumber;
        text += QStringLiteral(" · ") + qbNotInAppWords();
        if (showMoney_) text += QStringLiteral(" · ") + money(only.amount);
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        styleLabel(label, TextRole::labelSmall, qbCheckColor(kQbCheckAmber));
        lines->addWidget(label);
    }
    row->addLayout(lines, 1);
    body_->addWidget(card);
}

}  // namespace hm
