#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/project/contract.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"
#include "presentation/features/client_sections/section_permissions.h"

class QTabWidget;

namespace hm {

namespace state {
class ProviderContainer;
}
struct SectionFormats;

// One line of the documents card: what it shows and the page it opens (none: the line opens nothing).
struct DocumentRow {
    char16_t icon = 0;
    QColor color;
    QString number;
    QString subtitle;
    std::optional<QString> amount;
    QString status;
    QString code;
    QString route;
};

// The client page's "Documents" card: the client's invoices, estimates, orders and payments, each in a tab
// of its own when the user may see them, and the contracts tab that everyone gets. Each tab loads and fails
// on its own.
class ClientDocumentsSection : public QWidget {
    Q_OBJECT

public:
    ClientDocumentsSection(state::ProviderContainer& container, qint64 clientId, QWidget* parent = nullptr,
                           PermissionCheck permitted = {});

    // The permission of each tab that needs one, in tab order; the contracts tab needs none.
    static QStringList tabPermissions();

    static DocumentRow invoiceRow(const Invoice& invoice, const SectionFormats& formats);
    static DocumentRow quoteRow(const Quote& quote, const SectionFormats& formats);
    static DocumentRow orderRow(const Order& order, const SectionFormats& formats);
    static DocumentRow paymentRow(const Payment& payment, const SectionFormats& formats,
                                  const QColor& primary);
    static DocumentRow contractRow(const Contract& contract);

private:
    void buildTabs();

    state::ProviderContainer& container_;
    QString clientId_;
    PermissionCheck permitted_;
    QTabWidget* tabs_;
};

}  // namespace hm
