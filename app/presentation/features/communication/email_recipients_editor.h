#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace hm {

// Takes the address typed in `input`, trimmed: a valid one empties the input and hides `error`; an invalid
// one shows "Invalid email" in `error` and stays typed. None for an empty or invalid text.
std::optional<QString> takeTypedAddress(QLineEdit* input, QLabel* error);

// A list of addresses as removable chips with an input to add one more. The owner keeps the list: every
// change is reported through `onChanged` and the owner hands the new list back with setAddresses.
class EmailRecipientsEditor : public QFrame {
public:
    using OnChanged = std::function<void(const QStringList&)>;
    EmailRecipientsEditor(QStringList addresses, OnChanged onChanged, const QString& label,
                          QWidget* parent = nullptr);

    void setAddresses(QStringList addresses);
    const QStringList& addresses() const { return addresses_; }
    QLineEdit* input() const { return input_; }
    QToolButton* addButton() const { return addButton_; }
    QString errorText() const;
    // Adds the typed address: a valid one empties the input (a duplicate is dropped silently), an invalid
    // one shows "Invalid email" and stays typed. Leaving the input adds without pulling the focus back.
    void add(bool refocus = true);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void rebuildChips();

    QStringList addresses_;
    OnChanged onChanged_;
    QWidget* chips_;
    QLineEdit* input_;
    QToolButton* addButton_;
    QLabel* error_;
};

}  // namespace hm
