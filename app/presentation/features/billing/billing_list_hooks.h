#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}

// What the invoice and payment lists reach outside themselves, as replaceable hooks so tests can record it.
struct BillingListHooks {
    // Stacks a page and calls `onClosed` once it has left the stack.
    std::function<void(const QString& location, std::function<void()> onClosed)> push;
    std::function<bool(const QString& permission)> may;
    std::function<QCoro::Task<bool>(QWidget* context, QString title, QString message)> confirmDelete;
    // Writes the file and hands it to the share sheet; a failure reaches the caller.
    std::function<QCoro::Task<>(QByteArray bytes, QString fileName)> share;
    // Opens an outside web page (http/https only).
    std::function<void(const QUrl& url)> openWebPage;
    std::function<QDateTime()> now;

    // Everything through the application's router, the signed-in company, the share sheet and the browser.
    static BillingListHooks shell(state::ProviderContainer& container);
};

// The invoice's page in the accounting service's web application.
QUrl quickBooksInvoiceUrl(const QString& quickbooksInvoiceId);

}  // namespace hm
