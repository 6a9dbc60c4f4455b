#include <gtest/gtest.h>

#include "l10n/app_localizations.h"
#include "l10n/time_l10n.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(TimeL10nTest, ChosenPartsInEveryLanguage) {
    const AppLocalizations en = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    const AppLocalizations pt = AppLocalizations::forLanguageTag(QStringLiteral("pt"));
    const AppLocalizations es = AppLocalizations::forLanguageTag(QStringLiteral("es"));
    struct Case {
        QString got;
        const char* want;
    };
    const Case cases[] = {
        {TimeL10n::tcAway(en, 240, 15), "240 m away (±15 m)"},
        {TimeL10n::tcAway(pt, 240, 15), "A 240 m (±15 m)"},
        {TimeL10n::tcAway(en, 240, std::nullopt), "240 m away"},
        {TimeL10n::tcInside(en, 12, 8), "On site · 12 m (±8 m)"},
        {TimeL10n::tcInside(es, 12, std::nullopt), "En la obra · 12 m"},
        {TimeL10n::tcCrewDone(en, 3, 0), "3 done"},
        {TimeL10n::tcCrewDone(en, 3, 2), "3 done, 2 already were"},
        {TimeL10n::tcCrewDone(pt, 1, 1), "1 feitos, 1 já estavam"},
        {TimeL10n::tcType(en, QString()), "PTO"},
        {TimeL10n::tcType(pt, QStringLiteral("pto")), "PTO (folga paga)"},
        {TimeL10n::tcType(es, QStringLiteral("unpaid")), "Sin goce de sueldo"},
        {TimeL10n::tcStatus(en, QStringLiteral("whatever")), "Pending"},
        {TimeL10n::tcStatus(pt, QStringLiteral("denied")), "Negada"},
        {TimeL10n::tcOvertimeRule(en, QStringLiteral("CA")),
         "Overtime: California, daily over 8 h and weekly over 40 h."},
        {TimeL10n::tcOvertimeRule(en, QStringLiteral("ca")), "Overtime: federal, over 40 h in the week."},
        {TimeL10n::tcOvertimeRule(es, std::nullopt), "Horas extra: federal, más de 40 h en la semana."},
        {en.tcApproveN(QStringLiteral("1")), "Approve 1 weeks"},
        {es.tcInjuryAsk(QStringLiteral("Ana")), "¿Ana se lastimó hoy?"},
        {en.tcWeek(QStringLiteral("Mar 2"), QStringLiteral("Mar 8")), "Week Mar 2 – Mar 8"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, QString::fromUtf8(c.want));
}

}  // namespace
}  // namespace hm
