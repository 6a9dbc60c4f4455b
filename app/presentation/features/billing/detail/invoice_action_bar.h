#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QPushButton;
class QToolButton;

namespace hm {

struct Invoice;

// The bar of an invoice's next steps: one main button for its status and a "More" menu of the others.
// A step is reported by its value ("send", "pay", "qb", "activate", "open", "copy", "text", "resend",
// "plan").
class InvoiceActionBar : public QWidget {
public:
    struct Setup {
        bool quickBooksKnown = false;  // a connection exists, in any state
        // The company texts clients ("sms_v2") and the user may take payments: an open invoice's link can
        // then be texted.
        bool textingAllowed = false;
        std::function<void(const QString& value)> run;
    };
    InvoiceActionBar(const Invoice& invoice, Setup setup, QWidget* parent = nullptr);

    // The main button's step, empty when the bar shows none.
    const QString& mainValue() const { return mainValue_; }
    // The menu's steps in order.
    const QStringList& menuValues() const { return menuValues_; }
    QPushButton* mainButton() const { return main_; }
    // A step in flight disables its own controls.
    void setBusy(const QString& value, bool busy);

    static QString mainStep(const Invoice& invoice, bool quickBooksKnown);
    static QStringList menuSteps(const Invoice& invoice, bool quickBooksKnown, bool textingAllowed = false);

private:
    Setup setup_;
    QString mainValue_;
    QStringList menuValues_;
    QStringList busy_;
    QPushButton* main_ = nullptr;
    QToolButton* more_ = nullptr;
};

}  // namespace hm
