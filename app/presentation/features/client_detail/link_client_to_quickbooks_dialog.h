#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "data/json/json.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTimer;

namespace hm {

namespace state {
class ProviderContainer;
}

// The accounting service's customer id of a browse answer's entry, as text; empty when it has none.
QString quickBooksCustomerIdOf(const Json& customer);

// Searches the accounting service's customers (through the company's backend) and returns the one the
// user picks, so that a client can be linked to it.
class LinkClientToQuickBooksDialog : public QDialog {
public:
    LinkClientToQuickBooksDialog(state::ProviderContainer& container, const QString& clientName,
                                 QWidget* parent);
    ~LinkClientToQuickBooksDialog() override;

    // The chosen customer, or none when cancelled or dismissed.
    static QCoro::Task<std::optional<Json>> show(QWidget* context, state::ProviderContainer& container,
                                                 QString clientName);

    QLineEdit* searchField() const { return search_; }
    const QList<Json>& results() const { return results_; }
    std::optional<Json> chosen() const { return chosen_; }
    QCoro::Task<> search(QString text);

private:
    void render();

    state::ProviderContainer& container_;
    QLineEdit* search_;
    QTimer* debounce_;
    QStackedWidget* states_;
    QLabel* message_;
    QListWidget* list_;
    QList<Json> results_;
    bool loading_ = false;
    std::optional<QString> error_;
    std::optional<Json> chosen_;
    quint64 searchCount_ = 0;
};

// Links the client to the chosen customer and reports it over `page`; `onLinked` refreshes the caller's
// view. A customer without an id is refused: a mapping to an empty id would link the client to nothing.
QCoro::Task<> linkClientToQuickBooksCustomer(QWidget* page, state::ProviderContainer& container,
                                             QString clientId, Json customer, std::function<void()> onLinked);

}  // namespace hm
