#include "presentation/features/trash/trash_kind_view.h"

#include <QDateTime>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

QString trashKindLabel(TrashEntityType type) {
    using L = AppLocalizations;
    switch (type) {
        case TrashEntityType::pieces:
            return uiText(&L::pieces, "Pieces");
        case TrashEntityType::clients:
            return uiText(&L::clients, "Clients");
        case TrashEntityType::projects:
            return uiText(&L::projects, "Jobs");
        case TrashEntityType::quotes:
            return uiText(&L::quotes, "Estimates");
        case TrashEntityType::orders:
            return uiText(&L::orders, "Orders");
        case TrashEntityType::invoices:
            return uiText(&L::invoices, "Invoices");
        case TrashEntityType::payments:
            return uiText(&L::payments, "Payments");
        case TrashEntityType::purchaseOrders:
            return uiText(&L::purchaseOrders, "Purchase Orders");
        case TrashEntityType::purchaseRequisitions:
            return uiText(&L::purchaseRequisitions, "Purchase Requisitions");
        case TrashEntityType::vendorBills:
            return uiText(&L::vendorBills, "Vendor Bills");
        case TrashEntityType::tasks:
            return uiText(&L::permGroupTasks, "Tasks");
        case TrashEntityType::contracts:
            return uiText(&L::contracts, "Contracts");
        case TrashEntityType::labelTemplates:
            return uiText(&L::labelTemplates, "Label Templates");
    }
    return {};
}

char16_t trashKindIcon(TrashEntityType type) {
    switch (type) {
        case TrashEntityType::pieces:
            return Glyph::viewInAr;
        case TrashEntityType::clients:
            return Glyph::personOutline;
        case TrashEntityType::projects:
            return Glyph::workOutline;
        case TrashEntityType::quotes:
            return Glyph::requestQuote;
        case TrashEntityType::orders:
            return Glyph::shoppingCart;
        case TrashEntityType::invoices:
            return Glyph::receipt;
        case TrashEntityType::payments:
            return Glyph::payments;
        case TrashEntityType::purchaseOrders:
            return Glyph::shoppingBag;
        case TrashEntityType::purchaseRequisitions:
            return Glyph::assignment;
        case TrashEntityType::vendorBills:
            return Glyph::description;
        case TrashEntityType::tasks:
            return Glyph::checkCircleOutline;
        case TrashEntityType::contracts:
            return Glyph::gavel;
        case TrashEntityType::labelTemplates:
            return Glyph::labelOutline;
    }
    return Glyph::deleteOutline;
}

QString trashTimeAgo(const QDateTime& when, const QDateTime& now, const QString& language) {
    struct Words {
        const char* justNow;
        const char* pattern;      // %1 the count, %2 the unit
        const char* units[5][2];  // minute, hour, day, month, year; singular and plural
    };
    static const Words english{
        "just now",
        "%1 %2 ago",
        {{"minute", "minutes"}, {"hour", "hours"}, {"day", "days"}, {"month", "months"}, {"year", "years"}}};
    static const Words portuguese{
        "agora mesmo",
        "há %1 %2",
        {{"minuto", "minutos"}, {"hora", "horas"}, {"dia", "dias"}, {"mês", "meses"}, {"ano", "anos"}}};
    static const Words spanish{
        "justo ahora",
        "hace %1 %2",
        {{"minuto", "minutos"}, {"hora", "horas"}, {"día", "días"}, {"mes", "meses"}, {"año", "años"}}};
    const Words& words = language.startsWith(QStringLiteral("pt"))   ? portuguese
                         : language.startsWith(QStringLiteral("es")) ? spanish
                                                                     : english;
    const qint64 minutes = when.secsTo(now) / 60;
    if (minutes < 1) return QString::fromUtf8(words.justNow);
    const qint64 limits[] = {60, 60 * 24, 60 * 24 * 30, 60 * 24 * 365};
    const qint64 sizes[] = {1, 60, 60 * 24, 60 * 24 * 30, 60 * 24 * 365};
    int unit = 0;
    while (unit < 4 && minutes >= limits[unit]) ++unit;
    const qint64 count = minutes / sizes[unit];
    return QString::fromUtf8(words.pattern)
        .arg(count)
        .arg(QString::fromUtf8(words.units[unit][count == 1 ? 0 : 1]));
}

}  // namespace hm
