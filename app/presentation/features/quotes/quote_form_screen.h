#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/auth_user.h"
#include "data/models/quotes/quote.h"
#include "presentation/common/dialogs/confirmation_dialog.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
struct QuoteFields;
struct QuoteChanges;
class QuoteFormModel;
class QuoteLineRow;
class AppFormField;

// What the quote editor needs from outside the state container; everything has a working default.
struct QuoteFormServices {
    // Leaves the editor; after a save with the quote's id.
    std::function<void(const std::any&)> close;
    std::function<std::optional<AuthUser>()> currentUser;
    std::function<QDateTime()> now;
    std::function<QCoro::Task<Quote>(QuoteFields)> create;
    std::function<QCoro::Task<Quote>(QString id, QString projectId, QuoteChanges)> update;
    std::function<std::optional<QDate>(QWidget*, QDate initial, QDate first, QDate last)> pickDate;
    // The instalment edit dialog: the new amount and due date, or none when cancelled.
    std::function<QCoro::Task<std::optional<std::pair<double, QDateTime>>>(
        QWidget*, QString currency, int number, double amount, QDateTime due)>
        editInstallment;
    // Asks for an area name (pre-filled when renaming); none when cancelled or blank.
    std::function<QCoro::Task<std::optional<QString>>(QWidget*, QString initial)> promptAreaName;
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, ConfirmationOptions)> confirm;

    void fillDefaults(state::ProviderContainer& container);
};

// The page on which a quote is written or changed: who it is for, its lines, discount, taxes, payment terms,
// status and notes, with the totals and the save button in a bar at the bottom.
class QuoteFormScreen : public QWidget {
public:
    QuoteFormScreen(state::ProviderContainer& container, std::optional<QString> projectId,
                    std::optional<Quote> quote, QuoteFormServices services = {}, QWidget* parent = nullptr);
    ~QuoteFormScreen() override;

    QuoteFormModel& model() { return *model_; }
    bool isEditing() const;
    bool isSaving() const { return saving_; }
    QPushButton* saveButton() const { return save_; }
    QLabel* totalLabel() const { return barTotal_; }
    const QList<QPointer<QuoteLineRow>>& lineRows() const { return rows_; }

    // Checks the form and sends the quote once; a second call while one runs does nothing.
    QCoro::Task<> submit();
    // The job chosen in the job field (none clears it); the client follows the job.
    void chooseProject(const std::optional<Project>& project);
    void addLine();
    // The figures changed: totals, bar, deposit and instalments follow.
    void refreshFigures();
    // The page's shape changed: the sections are built again from the model.
    void rebuild();

    static int formPadding(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The figure labels of the sections last built; a rebuild replaces them.
    struct FigureLabels {
        QPointer<QLabel> subtotal;
        QPointer<QWidget> discountBox;
        QPointer<QLabel> discountBoxAmount;
        QPointer<QLabel> discountRowAmount;
        QPointer<QWidget> discountRow;
        QPointer<QLabel> tax;
        QPointer<QLabel> total;
        QPointer<QLabel> deposit;
        QPointer<QLabel> balance;
        QPointer<QWidget> installments;
        QPointer<QWidget> invoicePreview;
    };

    QWidget* buildBody();
    QWidget* buildDetailsCard();
    QWidget* buildLinesCard();
    QWidget* buildDiscountCard();
    QWidget* buildTotalsCard();
    QWidget* buildPaymentCard();
    QWidget* buildStatusCard();
    QWidget* buildNotesCard();
    QWidget* buildBar();
    QWidget* buildAreaChips();
    QCoro::Task<> createArea();
    QCoro::Task<> renameArea(QString name);
    QCoro::Task<> deleteArea(QString name);
    QWidget* buildInstallmentList();
    QWidget* buildInvoicePreview();
    QCoro::Task<> editInstallment(int number);
    void pickValidUntil();
    void pickFirstInstallmentDate();
    QCoro::Task<> loadTaxDefaults(QString companyId);
    QCoro::Task<> loadProjectClient(QString projectId);
    void watchExpiry();
    void watchCompany();
    bool moneyShown() const;
    QString money(double amount) const;
    QString moneyAlways(double amount) const;
    void afterPaymentChange(bool recompute);

    state::ProviderContainer& container_;
    QuoteFormServices services_;
    std::unique_ptr<QuoteFormModel> model_;
    std::unique_ptr<FigureLabels> figures_;
    QScrollArea* scroll_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* barFirstLine_ = nullptr;
    QLabel* barTotal_ = nullptr;
    QList<QPointer<QuoteLineRow>> rows_;
    std::optional<QString> jobClientName_;
    std::optional<QString> clientName_;
    bool saving_ = false;
    bool showErrors_ = false;
    bool taxLoadStarted_ = false;
    bool expiryApplied_ = false;
    quint64 projectLoad_ = 0;
    std::shared_ptr<void> companyWatch_;
};

}  // namespace hm
