#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QVariant>
#include <functional>
#include <optional>

class QAbstractButton;

namespace hm {

class EmbeddedNavigator;

// A full screen shown inside a large modal dialog with a page stack of its own, so a guided flow ends
// without leaving the screen underneath. The box is 95 % x 92 % of the window and follows its size.
class EmbeddedScreenDialog : public QDialog {
public:
    using ScreenBuilder = std::function<QWidget*()>;

    EmbeddedScreenDialog(ScreenBuilder screen, QWidget* window);

    EmbeddedNavigator* navigator() const { return navigator_; }
    // Closes the dialog with a value (embedded screens finishing a flow).
    void finishWith(QVariant value);
    const std::optional<QVariant>& value() const { return value_; }
    static QSize boxFor(const QSize& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    EmbeddedNavigator* navigator_;
    std::optional<QVariant> value_;
};

// Whether the view lies inside an embedded screen dialog.
struct EmbeddedScope {
    static bool of(const QWidget* context);
};

QCoro::Task<std::optional<QVariant>> showEmbeddedScreenDialog(QWidget* context,
                                                              EmbeddedScreenDialog::ScreenBuilder screen);

// The leading button of an embedded screen's top bar: back while the dialog's stack has a page below,
// else a cross that closes the dialog.
QAbstractButton* embeddedDialogLeading(QWidget* context);

// Builders of the detail screens that embedded screens open; the invoice and order features register them.
void setEmbeddedDetailBuilders(std::function<QWidget*(const QString& invoiceId)> invoice,
                               std::function<QWidget*(const QString& orderId)> order);

// The invoice feature registers its detail screen alone when no order screen is built yet.
void setEmbeddedInvoiceDetailBuilder(std::function<QWidget*(const QString& invoiceId)> invoice);
// Closes the embedded screen dialog `context` lies in, whatever page its stack shows; nothing otherwise.
void closeEmbeddedScreenDialog(QWidget* context);
// `onClosed` runs when the opened screen has closed (its page left the dialog's or the application's stack).
void openInvoiceDetail(QWidget* context, const QString& invoiceId, bool embedded,
                       std::function<void()> onClosed = {});
void openOrderDetail(QWidget* context, const QString& orderId, bool embedded);
// After an action that ends the screen (such as deleting its record).
void popAfterEmbeddedAction(QWidget* context, const QString& fallbackPath, bool embedded);
// A link to another record: closes the embedded dialog first, then opens the path in the application;
// `onClosed` runs when that page has closed.
void pushFromEmbedded(QWidget* context, const QString& path, std::function<void()> onClosed = {});
void pushNamedFromEmbedded(QWidget* context, const QString& clientId);

}  // namespace hm
