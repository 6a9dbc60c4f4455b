#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class QPushButton;
class QVBoxLayout;

namespace hm {

class EmailRecipientsEditor;

// The "Cc (optional)" field of the send dialogs: one input while the list is empty, the chip editor once it
// holds addresses, and "Send me a copy" with the signed-in user's address when it is not there yet. The
// owner keeps the list and hands every new one back with setAddresses.
class EmailCcField : public QWidget {
public:
    using OnChanged = std::function<void(const QStringList&)>;
    // `userEmail` gives the signed-in user's address; the application's session when not given.
    EmailCcField(QStringList cc, OnChanged onChanged, std::function<QString()> userEmail = {},
                 QWidget* parent = nullptr);

    void setAddresses(QStringList cc);
    const QStringList& addresses() const { return cc_; }
    // The single input of the empty form; null while the chip editor shows.
    QLineEdit* input() const { return input_; }
    EmailRecipientsEditor* editor() const { return editor_; }
    // The "Send me a copy" control of the form shown, or null when it is not offered.
    QWidget* sendMeACopy() const { return copy_; }
    QString errorText() const;
    void addTyped();

private:
    void rebuild();
    void report(QStringList next) const;

    QStringList cc_;
    OnChanged onChanged_;
    std::function<QString()> userEmail_;
    QVBoxLayout* column_;
    QLineEdit* input_ = nullptr;
    QLabel* error_ = nullptr;
    EmailRecipientsEditor* editor_ = nullptr;
    QWidget* copy_ = nullptr;
};

}  // namespace hm
