#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

class QLineEdit;
class QVBoxLayout;

namespace hm {

class Debouncer;
namespace state {
class ProviderContainer;
}

// The two ways the vendor picker is used: linking a supplier to its vendor (the first search is the
// supplier's name, an emptied field lists nothing) and importing a vendor into the supplier form (the first
// search lists every vendor, linked vendors say to which supplier).
struct QuickBooksVendorDialogOptions {
    QString title;
    QString firstSearch;
    bool emptySearchListsAll = false;
    bool showLinkedWarning = false;
};

// Picks a QuickBooks vendor: it searches the company's vendors as it opens, then for what the user types
// (after a 500 ms pause), and closes with the chosen vendor row. It saves nothing itself.
class QuickBooksVendorDialog : public QDialog {
public:
    QuickBooksVendorDialog(state::ProviderContainer& container, QuickBooksVendorDialogOptions options,
                           QWidget* parent = nullptr);
    ~QuickBooksVendorDialog() override;

    QCoro::Task<> search(QString text);
    const QList<Json>& results() const;
    const std::optional<QString>& errorText() const { return error_; }
    bool isLoading() const { return loading_; }
    Debouncer* debouncer() const { return debouncer_; }
    QLineEdit* searchLine() const { return line_; }
    const std::optional<Json>& chosen() const;
    void choose(int row);

private:
    void renderResults();

    state::ProviderContainer& container_;
    QuickBooksVendorDialogOptions options_;
    QLineEdit* line_;
    QVBoxLayout* resultsHost_;
    Debouncer* debouncer_;
    QString pendingText_;
    bool loading_ = false;
    std::optional<QString> error_;
    quint64 generation_ = 0;
    struct Rows;
    std::unique_ptr<Rows> rows_;
};

// Opens the dialog and waits for the chosen vendor row; none when cancelled or dismissed.
QCoro::Task<std::optional<Json>> chooseQuickBooksVendor(QWidget* context, state::ProviderContainer& container,
                                                        QuickBooksVendorDialogOptions options);
// The linking form: the supplier's name is the first search.
QuickBooksVendorDialogOptions linkVendorOptions(const QString& supplierName);

// The "id" of a vendor row as text, empty when the row has none.
QString quickBooksVendorIdOf(const Json& vendor);

}  // namespace hm
