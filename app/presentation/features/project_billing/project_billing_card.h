#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/quotes/quote.h"
#include "presentation/features/project_billing/billing_chain.h"
#include "presentation/features/project_billing/record_project_payment_sheet.h"

class QVBoxLayout;
class QLabel;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state
struct SectionFormats;
struct QbReconciliation;

// The job page's "Billing" card: the job's money documents as one tree with their totals, the QuickBooks
// check, and the actions that add estimates and payments. It keeps only the user's folding choices;
// everything it shows comes from the holders it watches.
class ProjectBillingCard : public QWidget {
    Q_OBJECT

public:
    ProjectBillingCard(state::ProviderContainer& container, QString projectId, QWidget* parent = nullptr);
    ~ProjectBillingCard() override;

    // What a sheet opened from the card is given; tests replace the sheets.
    struct Sheets {
        std::function<QCoro::Task<>(QWidget*, RecordProjectPaymentInput)> record;
        std::function<QCoro::Task<>(QWidget*, QString projectId, QString clientId, QString clientName)>
            request;
    };
    void setSheets(Sheets sheets) { sheets_ = std::move(sheets); }

    QCoro::Task<> openPaymentSheet(const QString& kind, std::optional<QString> quoteId,
                                   std::optional<double> amount = std::nullopt,
                                   std::optional<QString> invoiceId = std::nullopt);
    QCoro::Task<> syncAll();
    QCoro::Task<> confirmDeleteQuote(Quote quote);

public slots:
    // Reloads everything the card shows.
    void reload();

private:
    void render();
    QWidget* buildHeader(bool loading, bool quotesDenied, bool ordersDenied, bool invoicesDenied,
                         bool paymentsDenied, bool connected);
    void addNode(QVBoxLayout* into, const BillingNode& node, int depth, bool siblingsHaveToggle,
                 bool collapsedByDefault);
    QWidget* nodeContent(const BillingNode& node);
    bool isCollapsed(const QString& key, bool collapsedByDefault) const;
    void toggle(const QString& key, bool collapsedByDefault);
    void openList(const QString& kind);
    std::optional<QString> acceptedQuoteId() const;

    state::ProviderContainer& container_;
    QString projectId_;
    QString clientId_;
    QString clientName_;
    QString projectTitle_;
    QVBoxLayout* body_;
    state::Watcher* watcher_;
    Sheets sheets_;
    QHash<QString, bool> collapsed_;
    QSet<QString> showAll_;
    BillingDocuments documents_;
    std::unique_ptr<QbReconciliation> reconciliation_;
    std::unique_ptr<SectionFormats> formats_;
    bool renderQueued_ = false;
};

}  // namespace hm
