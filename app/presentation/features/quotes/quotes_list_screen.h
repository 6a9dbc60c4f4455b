#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/quotes/quote.h"
#include "data/state/crm/quotes_filter.h"
#include "presentation/common/dialogs/confirmation_dialog.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
class VirtualTable;

struct QuotesListInputs {
    QString projectId;     // empty: every quote of the company
    QString clientName;    // context shown above the list
    QString projectTitle;  // context shown above the list
};

// What the quotes list needs of the application around it, replaceable so tests can record it.
struct QuotesListHooks {
    std::function<void(const QString&)> push;
    std::function<bool(const QString&)> may;
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, QString title, QString message)> confirmDelete;
    std::function<QCoro::Task<>(QWidget*, Quote)> accept;

    void fillDefaults(state::ProviderContainer& container);
};

// The company's quotes (or one job's): a search and filter panel, then a table with selection and bulk
// deletion, or cards grouped by job with status tabs. The quotes holder loads and filters; the page hands it
// the filter and shows what it publishes.
class QuotesListScreen : public QWidget {
public:
    QuotesListScreen(state::ProviderContainer& container, QuotesListInputs inputs, QuotesListHooks hooks = {},
                     QWidget* parent = nullptr);
    ~QuotesListScreen() override;

    const QuotesFilter& filter() const { return filter_; }
    void applyFilter(QuotesFilter filter);
    void setSearchText(const QString& text);
    void setAmountRange(const QString& minimum, const QString& maximum);
    void resetFilter();
    bool tableMode() const;
    void setTableMode(bool table);
    QLineEdit* searchField() const { return search_; }
    VirtualTable* table() const { return table_; }
    const QSet<QString>& selectedIds() const { return selected_; }
    bool selectionMode() const { return selectionMode_; }
    void toggleRow(const QString& id, bool checked);
    void selectAllShown(bool select);
    const QList<Quote>& shownQuotes() const { return quotes_; }
    QString createRoute() const;
    bool mayEditQuotes() const;
    QCoro::Task<> deleteQuote(Quote quote);
    QCoro::Task<> bulkDelete();
    QCoro::Task<> runMenuEntry(QString key, Quote quote);
    void showQuoteMenu(const Quote& quote, const QPoint& globalPosition);
    // The status tab chosen in one job's block (none for "All").
    void chooseGroupStatus(const QString& projectId, std::optional<QString> status);

private:
    QWidget* buildAppBar();
    QWidget* buildContextRow();
    QWidget* buildSearchPanel();
    void render();
    void renderBody();
    QWidget* buildTableView();
    QWidget* buildCardsView();
    QWidget* buildGroup(const QList<Quote>& group);
    QVariant tableCell(int row, int column, int role) const;
    void reload();
    void openQuote(const Quote& quote);

    state::ProviderContainer& container_;
    QuotesListInputs inputs_;
    QuotesListHooks hooks_;
    QuotesFilter filter_;
    QList<Quote> quotes_;
    bool loading_ = true;
    std::exception_ptr failure_;
    bool searchOpen_ = true;
    bool selectionMode_ = false;
    QSet<QString> selected_;
    QHash<QString, QString> groupStatus_;
    QLineEdit* search_ = nullptr;
    QLineEdit* minimum_ = nullptr;
    QLineEdit* maximum_ = nullptr;
    QWidget* panel_ = nullptr;
    QWidget* chips_ = nullptr;
    QVBoxLayout* bodyLayout_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* appBar_ = nullptr;
    VirtualTable* table_ = nullptr;
    std::shared_ptr<void> subscription_;
};

}  // namespace hm
