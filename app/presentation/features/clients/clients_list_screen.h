#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "data/models/crm/client.h"
#include "presentation/features/clients/clients_list_context.h"
#include "presentation/shared/state/screen_view_preferences.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

class ClientActions;
class ClientsTable;
class ResponsiveCardGrid;
class SearchFilterPanel;

// The company's clients as cards or a table, page by page, with a debounced search, filter chips,
// multi-select with bulk actions and a per-client menu. It shows what the paged clients holder publishes
// and only changes that holder's query.
class ClientsListScreen : public QWidget {
    Q_OBJECT
public:
    ClientsListScreen(state::ProviderContainer& container, ClientsListContext context = {},
                      QWidget* parent = nullptr);
    ~ClientsListScreen() override;

    static constexpr int kSearchDebounceMs = 400;
    static constexpr int kLoadMoreDistance = 300;

    QLineEdit* searchLine() const { return line_; }
    bool isSearchOpen() const { return searchOpen_; }
    bool isSelectionMode() const { return selectionMode_; }
    const QStringList& selectedIds() const { return selected_; }
    ListViewMode viewMode() const { return mode_; }
    ClientsTable* table() const;
    ResponsiveCardGrid* cardsGrid() const;
    QWidget* content() const { return content_; }
    QToolButton* moreButton() const { return moreButton_; }

    void toggleSearch();
    void setViewMode(ListViewMode mode);
    void selectAll();
    void endSelection();
    // Runs one of the bulk menu's actions ("new_project", "delete").
    QCoro::Task<> handleBulkAction(QString value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void rebuildSearchPanel();
    QWidget* buildClientsContent();
    QWidget* buildCardsView();
    QWidget* buildTableView();
    QWidget* buildBottomActionBar();
    void refreshAppBar();
    void onSearchChanged(const QString& text);
    // A scroll that ends within kLoadMoreDistance pixels of the end asks for the next page.
    void watchScroll(QScrollBar* bar, int pixelsPerStep = 1);
    void toggleSelected(const QString& id);
    void setSelected(const QString& id, bool on);
    void openDetail(const QString& id);
    void navigateToImport(const QString& route);
    void showMoreMenu();
    std::shared_ptr<const ClientActions> clientActionsFor(const Client& client);
    bool hasActiveFilters() const;

    state::ProviderContainer& container_;
    std::shared_ptr<ClientsListContext> context_;
    std::unique_ptr<state::ProviderSubscription> listWatch_;
    std::unique_ptr<state::ProviderSubscription> optionsWatch_;
    QList<Client> clients_;
    bool searchOpen_ = false;
    bool selectionMode_ = false;
    QStringList selected_;
    QTimer debounce_;
    ListViewMode mode_ = ListViewMode::table;

    QLineEdit* line_;
    QLabel* title_ = nullptr;
    QLabel* badge_ = nullptr;
    QToolButton* searchToggle_ = nullptr;
    QToolButton* moreButton_ = nullptr;
    QWidget* settingsButton_ = nullptr;
    QPushButton* selectAllButton_ = nullptr;
    QToolButton* closeSelection_ = nullptr;
    QVBoxLayout* panelHost_ = nullptr;
    QVBoxLayout* contentHost_ = nullptr;
    QPointer<SearchFilterPanel> panel_;
    QPointer<QWidget> content_;
    QPointer<ClientsTable> table_;
    QPointer<ResponsiveCardGrid> grid_;
    bool modeStored_ = false;
    bool settingsAllowed_ = true;
    bool restoring_ = false;
    QPushButton* fab_ = nullptr;
};

}  // namespace hm
