#pragma once

#include <QString>

#include <span>

namespace hm {

class AppLocalizations;

namespace l10n {

// Feature text classes hand their three literals to one of these pickers. Two argument orders are in use,
// fixed per feature text class; mixing them up swaps Portuguese and Spanish, so each class calls exactly one.
//
// English, Spanish, Portuguese: HmL10n, ScheduleL10n, IntegrationsL10n, ServiceIntegrationsL10n, XeroL10n,
// GettingStartedL10n, QuickBooksDesktopL10n, ProcoreImportL10n, StripeConnectL10n.
QString pickEnEsPt(const AppLocalizations& l10n, const QString& english, const QString& spanish,
                   const QString& portuguese);

// English, Portuguese, Spanish: SafetyL10n, LandscapeL10n, DailyLogL10n, TimeL10n, ServiceL10n, PoolL10n,
// PriceBookL10n, ServicePlansL10n, CatalogL10n, PunchL10n, FormsL10n, BudgetL10n, OfflineL10n,
// PhotoReportL10n, SmsL10n, ShowcaseL10n, QuotePhotoPickerL10n, the next steps after a client is created and
// the bank-statement and sales-tax texts.
QString pickEnPtEs(const AppLocalizations& l10n, const QString& english, const QString& portuguese,
                   const QString& spanish);

// One row of a keyed table: the key and its English, Portuguese and Spanish texts.
struct KeyedText {
    const char* key;
    const char* english;
    const char* portuguese;
    const char* spanish;
};

// The row of `key` in a constant table (exact, case-sensitive match), or null.
const KeyedText* findKeyed(const QString& key, std::span<const KeyedText> table);

// The text of a row in the language of `l10n`.
QString pickRow(const AppLocalizations& l10n, const KeyedText& row);

// The text of `key` in a constant table of (English, Portuguese, Spanish) rows; a key the table lacks comes
// back unchanged in every language.
QString pickKeyed(const AppLocalizations& l10n, const QString& key, std::span<const KeyedText> table);

}  // namespace l10n
}  // namespace hm
