#include "l10n/time_l10n.h"

#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

QString fenceAccuracyPart(std::optional<int> accuracy) {
    return accuracy ? QStringLiteral(" (±%1 m)").arg(*accuracy) : QString();
}

}  // namespace

QString TimeL10n::tcAway(const AppLocalizations& l10n, int distance, std::optional<int> accuracy) {
    return l10n.tcAwayBase(QString::number(distance)) + fenceAccuracyPart(accuracy);
}

QString TimeL10n::tcInside(const AppLocalizations& l10n, int distance, std::optional<int> accuracy) {
    return l10n.tcInsideBase(QString::number(distance)) + fenceAccuracyPart(accuracy);
}

QString TimeL10n::tcCrewDone(const AppLocalizations& l10n, int done, int skipped) {
    QString text = l10n.tcCrewDoneBase(QString::number(done));
    if (skipped >= 1) text += l10n.tcCrewSkippedPart(QString::number(skipped));
    return text;
}

QString TimeL10n::tcType(const AppLocalizations& l10n, const QString& type) {
    if (type == u"sick") return l10n.tcTypeSick();
    if (type == u"unpaid") return l10n.tcTypeUnpaid();
    return l10n.tcTypePto();
}

QString TimeL10n::tcStatus(const AppLocalizations& l10n, const QString& status) {
    if (status == u"approved") return l10n.tcStatusApproved();
    if (status == u"denied") return l10n.tcStatusDenied();
    return l10n.tcStatusPending();
}

QString TimeL10n::tcCrewStatus(const AppLocalizations& l10n, const QString& status) {
    if (status == u"checked_in")
        return l10n::pickEnPtEs(l10n, QStringLiteral("On the clock"), QStringLiteral("Trabalhando"),
                                QStringLiteral("Trabajando"));
    if (status == u"on_break")
        return l10n::pickEnPtEs(l10n, QStringLiteral("On break"), QStringLiteral("Em pausa"),
                                QStringLiteral("En descanso"));
    return l10n::pickEnPtEs(l10n, QStringLiteral("Off"), QStringLiteral("Fora"), QStringLiteral("Fuera"));
}

QString TimeL10n::tcOvertimeRule(const AppLocalizations& l10n, const std::optional<QString>& state) {
    return state == QStringLiteral("CA") ? l10n.tcOvertimeCalifornia() : l10n.tcOvertimeFederal();
}

}  // namespace hm
