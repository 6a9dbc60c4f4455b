#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {

QString AppLocalizations::installmentsCountLabel(int count) const {
    const QString n = QString::number(count);
    if (count < 2) {
        return l10n::pickEnPtEs(*this, n + QStringLiteral(" installment"), n + QStringLiteral(" parcela"),
                                n + QStringLiteral(" cuota"));
    }
    return l10n::pickEnPtEs(*this, n + QStringLiteral(" installments"), n + QStringLiteral(" parcelas"),
                            n + QStringLiteral(" cuotas"));
}

QString AppLocalizations::daysInStage(int count) const {
    if (count == 0)
        return l10n::pickEnPtEs(*this, QStringLiteral("Today"), QStringLiteral("Hoje"),
                                QStringLiteral("Hoy"));
    if (count == 1) {
        return l10n::pickEnPtEs(*this, QStringLiteral("1 day"), QStringLiteral("1 dia"),
                                QStringLiteral("1 día"));
    }
    const QString n = QString::number(count);
    return l10n::pickEnPtEs(*this, n + QStringLiteral(" days"), n + QStringLiteral(" dias"),
                            n + QStringLiteral(" días"));
}

QString AppLocalizations::notifDueOffset(int days) const {
    if (days == 0) {
        return l10n::pickEnPtEs(*this, QStringLiteral("Due date"), QStringLiteral("No vencimento"),
                                QStringLiteral("Al vencer"));
    }
    if (days < 0) {
        // Widened before negating so the most negative int still prints its magnitude.
        const QString n = QString::number(-qint64(days));
        return l10n::pickEnPtEs(*this, n + QStringLiteral("d before"), n + QStringLiteral("d antes"),
                                n + QStringLiteral("d antes"));
    }
    const QString n = QString::number(days);
    return l10n::pickEnPtEs(*this, n + QStringLiteral("d after"), n + QStringLiteral("d depois"),
                            n + QStringLiteral("d después"));
}

QStringList AppLocalizations::signupTypeHomeownerBenefits() const {
    if (isPortuguese()) {
        return {QStringLiteral("Acompanhe a agenda da obra"),
                QStringLiteral("Aprove orçamentos e change orders"),
                QStringLiteral("Pague as faturas online")};
    }
    if (isSpanish()) {
        return {QStringLiteral("Siga la agenda de la obra"),
                QStringLiteral("Apruebe presupuestos y órdenes de cambio"),
                QStringLiteral("Pague las facturas en línea")};
    }
    return {QStringLiteral("Follow the job schedule"), QStringLiteral("Approve estimates and change orders"),
            QStringLiteral("Pay invoices online")};
}

QStringList AppLocalizations::signupTypeSubBenefits() const {
    if (isPortuguese()) {
        return {QStringLiteral("Veja as obras em que você está"),
                QStringLiteral("Receba a agenda e as mudanças"),
                QStringLiteral("Envie bills e lien waivers")};
    }
    if (isSpanish()) {
        return {QStringLiteral("Vea las obras en las que está"),
                QStringLiteral("Reciba la agenda y los cambios"),
                QStringLiteral("Envíe facturas y lien waivers")};
    }
    return {QStringLiteral("See the jobs you are on"), QStringLiteral("Get your schedule and changes"),
            QStringLiteral("Send bills and lien waivers")};
}

QStringList AppLocalizations::signupTypeContractorBenefits() const {
    if (isPortuguese()) {
        return {QStringLiteral("Obras, agenda e diário de obra"),
                QStringLiteral("Orçamentos, change orders e faturas"),
                QStringLiteral("Ponto da equipe com GPS"), QStringLiteral("Custo por obra e QuickBooks")};
    }
    if (isSpanish()) {
        return {QStringLiteral("Obras, agenda y bitácora diaria"),
                QStringLiteral("Presupuestos, órdenes de cambio y facturas"),
                QStringLiteral("Control de horas de la cuadrilla con GPS"),
                QStringLiteral("Costo por obra y QuickBooks")};
    }
    return {QStringLiteral("Jobs, schedule and daily logs"),
            QStringLiteral("Estimates, change orders and invoices"),
            QStringLiteral("Time cards with GPS for the crew"),
            QStringLiteral("Job costing and QuickBooks sync")};
}

}  // namespace hm
