#include "presentation/features/client_form/contact_delivery_preferences.h"

#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_form/form_switch_row.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ContactDeliveryPreferences::ContactDeliveryPreferences(bool receiveQuotes, bool receiveInvoices,
                                                       std::function<void(bool)> onQuotes,
                                                       std::function<void(bool)> onInvoices, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ContactDeliveryPreferences"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* caption =
        new QLabel(uiText(&AppLocalizations::contactEmailPreferences, "Where this contact appears"));
    styleLabel(caption, TextRole::labelMedium, scheme.onSurfaceVariant, 600);
    QFont font = caption->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    caption->setFont(font);
    column->addWidget(caption);
    quotes_ = new FormSwitchRow(uiText(&AppLocalizations::receiveQuotesLabel, "Sending estimates"), {},
                                receiveQuotes, std::move(onQuotes), false, true);
    invoices_ = new FormSwitchRow(uiText(&AppLocalizations::receiveInvoicesLabel, "Sending invoices"), {},
                                  receiveInvoices, std::move(onInvoices), false, true);
    column->addWidget(quotes_);
    column->addWidget(invoices_);
    auto* hint =
        new QLabel(uiText(&AppLocalizations::contactAppearsInSendHint,
                          "Shows up in the \"Contacts on file\" list to be picked as recipient or copy. "
                          "Turning it off only hides it from that list — it never stops an email "
                          "already addressed to them."));
    hint->setWordWrap(true);
    styleLabel(hint, TextRole::bodySmall, scheme.onSurfaceVariant);
    column->addWidget(hint);
}

}  // namespace hm
