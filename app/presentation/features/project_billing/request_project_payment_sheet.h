#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <functional>

class QPushButton;

namespace hm {

namespace state {
class ProviderContainer;
}
class AppBottomSheet;
class AppFormField;

// The card-charge page for an amount of a job: "clientId" stays in the query even without a client, the
// amount always shows a decimal point, a blank description is left out. Ids are encoded.
QString projectChargeRoute(double amount, const QString& clientId, const QString& projectId,
                           const QString& description);

// "Collect Payment": charge the job's client now on the card-charge page, or have the backend invoice the
// job with a link to pay it.
class RequestProjectPaymentSheet : public QWidget {
public:
    RequestProjectPaymentSheet(state::ProviderContainer& container, QString projectId, QString clientId,
                               QString clientName, AppBottomSheet* sheet, QWidget* parent = nullptr);

    static QCoro::Task<> show(state::ProviderContainer& container, QWidget* context, QString projectId,
                              QString clientId, QString clientName);

    void chargeNow();
    QCoro::Task<> sendPaymentLink();
    AppFormField* amountField() const { return amount_; }
    AppFormField* descriptionField() const { return description_; }

    // The dialog showing a new payment link with copy, share and open; tests replace it.
    using ShowLink = std::function<void(QWidget* context, QString clientName, bool emailSent, QString link)>;
    void setShowLink(ShowLink show) { showLink_ = std::move(show); }
    static void showPaymentLinkResult(QWidget* context, QString clientName, bool emailSent, QString link);

private:
    void setSending(bool sending);

    state::ProviderContainer& container_;
    QString projectId_;
    QString clientId_;
    QString clientName_;
    AppBottomSheet* sheet_;
    AppFormField* amount_;
    AppFormField* description_;
    QPushButton* charge_;
    QPushButton* link_;
    ShowLink showLink_;
    bool sending_ = false;
};

}  // namespace hm
