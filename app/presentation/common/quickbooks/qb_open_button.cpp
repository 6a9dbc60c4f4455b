#include "presentation/common/quickbooks/qb_open_button.h"

#include <QPointer>
#include <QToolTip>
#include <QUrl>

#include "core/state/provider_container.h"
#include "core/utils/contact_links.h"
#include "core/utils/outside_links.h"
#include "data/models/integration/qb_reconciliation.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/quickbooks/qb_check_texts.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"

namespace hm {

namespace {
using L = AppLocalizations;
}

QbOpenButton::QbOpenButton(std::optional<QString> path, bool sandbox, QString reason, QWidget* parent)
    : QToolButton(parent), path_(std::move(path)), sandbox_(sandbox), reason_(std::move(reason)) {
    setObjectName(QStringLiteral("qbOpenButton"));
    setAutoRaise(true);
    setFixedSize(24, 24);
    const QColor colour = path_ ? AppTheme::current().scheme.onSurfaceVariant : qbCheckColor(kQbCheckRed);
    setIcon(glyphIcon(Glyph::openInNew, 14, colour));
    setToolTip(path_ ? uiText(&L::viewOnQuickbooks, "View on QuickBooks") : reason_);
    connect(this, &QToolButton::clicked, this, [this] {
        if (path_) {
            open();
        } else {
            QToolTip::showText(mapToGlobal(rect().bottomLeft()), reason_, this);
        }
    });
}

QbOpenButton* QbOpenButton::forRow(state::ProviderContainer& container,
                                   const std::optional<QbReconciliationRow>& row, QWidget* parent) {
    if (!row) return nullptr;
    std::optional<QString> path = qbDocPath(*row);
    if (row->status == u"missing_in_quickbooks") path.reset();
    const QString reason = qbStatusLabel(*row) + QStringLiteral(" · ") +
                           uiText(&L::qbRecSendWithSync, "Use Sync to send it to QuickBooks");
    return new QbOpenButton(std::move(path), sandboxIn(container), reason, parent);
}

bool QbOpenButton::sandboxIn(state::ProviderContainer& container) {
    const auto connection = container.read(quickBooksConnectionProvider);
    const auto* value = connection.valueOrNull();
    return value && value->has_value() && (*value)->environment == u"sandbox";
}

QCoro::Task<> QbOpenButton::open() {
    if (!path_) co_return;
    QPointer<QbOpenButton> self(this);
    const QUrl url(outside_links::quickBooksAppUrl(*path_, sandbox_));
    const bool opened = co_await contact_links::launchWebUri(url);
    if (!opened && self)
        SnackBarHelper::showError(this, uiText(&L::couldNotOpenWebsite, "Could not open website"));
}

}  // namespace hm
