#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/json/json_fwd.h"
#include "data/models/billing/payment.h"

namespace hm {

// One option of a link picker: up to three lines.
struct LinkPickerOption {
    QString title;
    QString details;
    QString note;
};

// Picks the QuickBooks payment (or the recorded payment) that money already received belongs to, without
// creating a payment. Completes with the chosen option's index, or nothing when dismissed.
class LinkPaymentPicker : public QDialog {
public:
    using LoadCandidates = std::function<QCoro::Task<Json>()>;
    using LinkCandidate = std::function<QCoro::Task<void>(Json candidate)>;

    LinkPaymentPicker(const QString& title, const QString& hint, char16_t icon,
                      const QList<LinkPickerOption>& options, QWidget* parent);

    std::optional<int> chosen() const { return chosen_; }

    // Loads the QuickBooks candidates, lets the user pick one and links it. True only when a link was made
    // (also when the calling view went away meanwhile); every failure is shown and gives false.
    static QCoro::Task<bool> pickAndLinkQuickBooksPayment(QWidget* context, LoadCandidates load,
                                                          LinkCandidate link);
    // Lets the user pick the recorded payment that settles an instalment; nothing when the list is empty
    // (after saying so) or the picker was dismissed.
    static QCoro::Task<std::optional<Payment>> pickRecordedPayment(
        QWidget* context, QList<Payment> payments, std::function<QString(double)> formatMoney,
        std::function<QString(const DateTime&)> formatDate);
    static LinkPickerOption paymentOption(const Payment& payment,
                                          const std::function<QString(double)>& formatMoney,
                                          const std::function<QString(const DateTime&)>& formatDate);
    // How a candidate map from the backend reads in the list.
    static LinkPickerOption candidateOption(const Json& candidate);
    // The candidate's "payment_method" trimmed; none when missing or blank.
    static std::optional<QString> methodOf(const Json& candidate);
    static std::optional<double> amountOf(const Json& candidate);

private:
    std::optional<int> chosen_;
};

}  // namespace hm
