#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QLabel;

namespace hm {

// Picks one of the named icons a checklist category can carry, searchable by name. Completes with the chosen
// name after "Confirm" (none when nothing was selected), an empty name after "Remove", none when cancelled.
class IconPickerDialog : public QDialog {
public:
    IconPickerDialog(std::optional<QString> current, QWidget* parent = nullptr);

    using QDialog::show;
    static QCoro::Task<std::optional<QString>> show(QWidget* context, std::optional<QString> current);
    // The names shown for a search, in the table's order: every name whose words ("_" read as a space)
    // contain the lower-cased search.
    static QStringList matchingNames(const QString& search);

    const std::optional<QString>& selected() const { return selected_; }
    const std::optional<QString>& result() const { return result_; }
    QLineEdit* searchField() const { return search_; }
    QPushButton* removeButton() const { return remove_; }
    void select(const QString& name);

    static constexpr int kColumns = 6;

private:
    void rebuildGrid();

    std::optional<QString> selected_;
    std::optional<QString> result_;
    QLineEdit* search_;
    QWidget* grid_;
    QLabel* noResults_;
    QPushButton* remove_;
};

}  // namespace hm
