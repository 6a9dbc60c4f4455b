#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "data/models/crm/account.h"

class QLineEdit;
class QVBoxLayout;

namespace hm {

// The quick-create dialog's list of bill-to accounts with a search box that filters as the user types.
class AccountPickerSheet : public QWidget {
    Q_OBJECT
public:
    AccountPickerSheet(QList<Account> accounts, std::function<void(const Account&)> onPicked,
                       QWidget* parent = nullptr);

    // Every blank-separated piece of the lower-cased query must occur in the lower-cased name, in any
    // order; a blank query matches every account.
    static bool matches(const Account& account, const QString& query);
    QLineEdit* searchBox() const { return search_; }
    QList<QWidget*> rows() const { return rows_; }

private:
    void refresh();

    QList<Account> accounts_;
    std::function<void(const Account&)> onPicked_;
    QLineEdit* search_;
    QVBoxLayout* list_;
    QList<QWidget*> rows_;
};

}  // namespace hm
