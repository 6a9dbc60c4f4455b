#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The company-wide list of payment terms, edited as a copy and saved in one request: add (trimmed, upper
// case, no duplicates), remove, move up or down. Cancel drops the copy.
class PaymentTermsDialog : public QDialog {
public:
    PaymentTermsDialog(state::ProviderContainer& container, QWidget* parent = nullptr);

    const QStringList& terms() const { return terms_; }
    QLineEdit* newTermLine() const { return line_; }
    // Adds the typed term; false when it was empty or already listed (the text then stays).
    bool addTyped();
    void removeAt(int index);
    void move(int from, int to);
    void save();

private:
    void renderList();

    state::ProviderContainer& container_;
    QStringList terms_;
    QVBoxLayout* list_;
    QLineEdit* line_;
    QPushButton* saveButton_;
    QPushButton* cancelButton_;
    bool saving_ = false;
};

// Opens the dialog; `onSaved` runs after a successful save while the caller is still shown.
void showManagePaymentTermsDialog(QWidget* context, state::ProviderContainer& container,
                                  std::function<void()> onSaved);

}  // namespace hm
