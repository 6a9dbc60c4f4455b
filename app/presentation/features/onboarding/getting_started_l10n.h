#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// The texts of the getting-started checklist and its sample job, in the language of `l10n`.
class GettingStartedL10n {
public:
    explicit GettingStartedL10n(const AppLocalizations& l10n) : l10n_(l10n) {}

    QString gsTitle() const;
    QString gsEmail() const;
    QString gsProfile() const;
    QString gsClient() const;
    QString gsJob() const;
    QString gsEstimate() const;
    QString gsEstimateFor(const QString& name) const;
    QString gsForeman() const;
    QString gsDailyLog() const;
    QString gsDailyLogWhy() const;
    QString gsTexts() const;
    QString gsTextsWhy() const;
    QString gsReviews() const;
    QString gsReviewsWhy() const;
    QString gsAddSample() const;
    QString gsRemoveSample() const;
    QString gsHide() const;
    QString gsSampleNote() const;
    QString messagesJobEmpty() const;
    QString messagesEstimateEmpty(const QString& jobName) const;
    QString gsSampleTradeTitle() const;
    QString gsSampleClient() const;
    QString gsRemoveSampleTitle() const;
    QString gsRemoveSampleConfirm() const;

private:
    QString pick(const char* english, const char* spanish, const char* portuguese) const;

    const AppLocalizations& l10n_;
};

}  // namespace hm
