#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "data/models/billing/invoice.h"
#include "data/models/project/contract.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
struct SectionFormats;

// One line of a job's documents: what it shows and the page it opens.
struct JobDocumentTile {
    char16_t icon = 0;
    QColor color;
    QString title;
    QString subtitle;
    QString route;
};

// The documents of one job inside its expanded card: contracts, estimates, orders and invoices, each with
// its count, in that order. Each list loads and fails on its own.
class ProjectChildrenPanel : public QWidget {
    Q_OBJECT

public:
    ProjectChildrenPanel(state::ProviderContainer& container, QString projectId, QWidget* parent = nullptr);

    static JobDocumentTile contractTile(const Contract& contract);
    static JobDocumentTile quoteTile(const Quote& quote, const SectionFormats& formats);
    static JobDocumentTile orderTile(const Order& order, const SectionFormats& formats);
    static JobDocumentTile invoiceTile(const Invoice& invoice, const SectionFormats& formats);

private:
    void render();
    QWidget* tileWidget(const JobDocumentTile& tile);

    state::ProviderContainer& container_;
    QString projectId_;
    QVBoxLayout* body_;
};

}  // namespace hm
