#pragma once

#include <QString>
#include <QStringList>

#include "l10n/generated/all_texts.h"
#include "core/utils/locale_id.h"

class QDate;
class QLocale;

namespace hm {

// Every text the user reads, in English, Portuguese (Brazil) or Spanish. The language is decided by the
// locale's language code alone: exactly "pt" reads Portuguese, exactly "es" Spanish, anything else English.
// An instance is immutable; another locale means another instance.
//
// The fixed texts and the plain text methods are generated from the catalogue under l10n/catalogue by
// tools/l10n_gen into the l10n::*Texts bases; only methods with logic of their own are written by hand below.
class AppLocalizations : public l10n::AllTexts {
public:
    enum class Language { English, Portuguese, Spanish };

    explicit AppLocalizations(LocaleId locale);

    const LocaleId& locale() const { return locale_; }
    bool isPortuguese() const { return language_ == Language::Portuguese; }
    bool isSpanish() const { return language_ == Language::Spanish; }
    bool isPortugueseOrSpanish() const { return isPortuguese() || isSpanish(); }

    // The instance of the locale the root view installed. Reaching for it before any is installed is a
    // programming error and throws std::logic_error.
    static const AppLocalizations& of();
    // The installed instance, or null before one is installed (and after it is cleared); code outside the
    // screens then shows an English literal of its own.
    static const AppLocalizations* current();
    static void setCurrentLocale(const LocaleId& locale);
    static void clearCurrent();

    static AppLocalizations forLocale(const QLocale& locale);
    // A language tag such as "pt-BR", "es_MX" or "en"; the language code is taken exactly as written.
    static AppLocalizations forLanguageTag(const QString& tag);

    // month/day/year in English, day/month/year in Portuguese and Spanish; two-digit day and month.
    QString formatShortDate(const QDate& date) const;
    // The display name of a project type: a company's own type shows its stored name.
    QString translateProjectType(const QString& key, bool isSystem) const;

    // Exactly "en"; the signature card writes its date month first only then.
    bool isEnglish() const;
    // The label of a bank-statement category key; a null text for a key it does not know (exact case), so the
    // statement screens can show their own fallback.
    QString bankStatementCategory(const QString& key) const;
    // The label of a bank-statement line status; every unknown key reads as not reconciled.
    QString bankStatementLineStatus(const QString& key) const;
    // The label of a message-template trigger event; an unknown key comes back unchanged.
    QString triggerEventLabel(const QString& key) const;
    // The installment choices start at 2, so anything below 2 reads singular.
    QString installmentsCountLabel(int count) const;
    // "Today" for 0, the singular for 1, else the count and the plural word (negative counts included).
    QString daysInStage(int count) const;
    // A reminder offset in days from the due date: the due date itself, days before, or days after.
    QString notifDueOffset(int days) const;
    // The benefit lines of each account type on the sign-up type screen.
    QStringList signupTypeHomeownerBenefits() const;
    QStringList signupTypeSubBenefits() const;
    QStringList signupTypeContractorBenefits() const;
    // The label of a job step on the job banner, met or not; an empty text for a key outside the table.
    QString jobStepLabel(const QString& key, bool met) const;
    // The eight phrases shown one after another while an estimate link is generated.
    QStringList generatingLinkPhrases() const;
    // Ends with the address of the CompanyCam page where access tokens are created.
    QString companycamTokenDialogDesc() const;
    // The kind of record a statement line was matched to; any other key reads as a transaction.
    QString bankStatementMatchedType(const QString& key) const;
    // The label of a payment-detail field of a statement line; an unknown key shows with blanks for "_".
    QString bankStatementPaymentField(const QString& key) const;
    // The label of a kanban card field; an unknown key comes back unchanged.
    QString cardFieldLabel(const QString& key) const;
    // The count and the word of `items`, one form for every count.
    QString nItemsCount(int count) const;
    // Under a receipt or bill's vendor field: the vendor name as read (without one trailing full stop, so
    // the sentence does not end twice) and the request to pick or create that supplier.
    QString hmReceiptVendorRead(const QString& vendor, bool fromBill) const;
    // The label of a supplier category key; an unknown key (exact case) reads "Other".
    QString hmSupplierCategory(const QString& key) const;
    // The label of a requisition item type key; an unknown key (exact case) reads "Other".
    QString hmItemType(const QString& key) const;

private:
    LocaleId locale_;
    Language language_;
};

}  // namespace hm
