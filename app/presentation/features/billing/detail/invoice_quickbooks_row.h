#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QPushButton;
class QUrl;

namespace hm {

namespace state {
class ProviderContainer;
}
struct ConfirmationOptions;
struct Invoice;

// The dialogs and the browser the QuickBooks row reaches; tests replace them.
struct InvoiceQuickBooksRowServices {
    std::function<QCoro::Task<bool>(QWidget* context, ConfirmationOptions options)> confirm;
    // Shown instead of an export when there is no working connection.
    std::function<QCoro::Task<>(QWidget* context)> notConnected;
    std::function<void(const QUrl&)> openWebPage;
};

// The invoice's link with QuickBooks inside the detail header: its sync state, a tap that pushes the invoice
// to QuickBooks, and for a synced invoice the buttons that open it there and pull its payments back.
class InvoiceQuickBooksRow : public QFrame {
public:
    // Messages go to `host`, which outlives the row when the page rebuilds after a push or a pull.
    InvoiceQuickBooksRow(state::ProviderContainer& container, const Invoice& invoice, QWidget* host,
                         InvoiceQuickBooksRowServices services, QWidget* parent = nullptr);
    ~InvoiceQuickBooksRow() override;

    // Whether the row belongs on the header: a connection is known, in any state, or the invoice was synced.
    static bool wanted(const Invoice& invoice, bool connectionKnown);

    QCoro::Task<> sync();
    QCoro::Task<> pull();
    void view();
    bool syncing() const { return syncing_; }
    bool pulling() const { return pulling_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void rebuild();

    state::ProviderContainer& container_;
    QString invoiceId_;
    QString syncStatus_;
    QString quickbooksInvoiceId_;
    std::unique_ptr<Invoice> invoice_;
    QPointer<QWidget> host_;
    InvoiceQuickBooksRowServices services_;
    QPushButton* pullButton_ = nullptr;
    bool syncing_ = false;
    bool pulling_ = false;
};

}  // namespace hm
