#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <optional>

#include "presentation/common/forms/search_entry.h"

class QLineEdit;
class QStackedLayout;
class QVBoxLayout;
class QToolButton;

namespace hm {

struct SearchableSheetOptions {
    QString title;
    SearchLoader loadItems;
    std::function<bool(const std::any&)> isSelected;
    QString searchHint;
    QString emptyMessage;
    std::optional<QString> errorMessage;
    std::optional<QString> clearLabel;
    bool grouped = false;
    bool sortGroups = false;
    std::function<void()> onCreate;
    std::function<void(const QString&)> onCreateWithQuery;
    std::optional<QString> createLabel;
    std::optional<char16_t> createIcon;
    bool allowClear = false;
    bool hasChoice = false;
    std::function<void(const std::any&)> onSelected;  // empty any: cleared
};

// The search sheet of a searchable dropdown: rises from the bottom of the window, searches 400 ms after
// the last keystroke and shows the loader's state (loading, failure, empty, the rows).
class SearchableSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 400;

    SearchableSheet(SearchableSheetOptions options, QWidget* window);

    QString query() const { return query_; }
    QLineEdit* searchBox() const { return search_; }
    // What the body shows now: "loading", "error", "empty" or "items".
    QString bodyKind() const { return bodyKind_; }
    // The texts of the group headers, in order.
    QStringList groupHeaders() const { return groupHeaders_; }
    QList<QWidget*> itemRows() const { return itemRows_; }
    QWidget* createRow() const { return createRow_; }
    QWidget* clearRow() const { return clearRow_; }
    QToolButton* addButton() const { return addButton_; }

    void clearQuery();
    void createNew();
    // Searches the current query again (the records changed behind the sheet).
    void refresh() { runQuery(); }

    // Groups entries by name in first-appearance order, the names sorted by character codes when asked.
    static QList<std::pair<QString, QList<SearchEntry>>> groupEntries(const QList<SearchEntry>& entries,
                                                                      bool sortGroups);

private:
    bool canCreate() const { return bool(options_.onCreate) || bool(options_.onCreateWithQuery); }
    void place();
    void runQuery();
    void showState(const SearchState& state);
    QWidget* buildError(std::exception_ptr error);
    QWidget* buildEmpty();
    QWidget* buildItems(const QList<SearchEntry>& entries);
    QWidget* buildRow(const SearchEntry& entry);
    QWidget* buildCreateRow();
    void setBody(QWidget* body, const QString& kind);

    SearchableSheetOptions options_;
    QLineEdit* search_;
    QToolButton* searchClear_;
    QToolButton* addButton_ = nullptr;
    QWidget* clearRow_ = nullptr;
    QVBoxLayout* bodyHolder_;
    QWidget* body_ = nullptr;
    QWidget* createRow_ = nullptr;
    QTimer debounce_;
    QString query_;
    QString bodyKind_;
    QStringList groupHeaders_;
    QList<QWidget*> itemRows_;
    int generation_ = 0;
};

}  // namespace hm
