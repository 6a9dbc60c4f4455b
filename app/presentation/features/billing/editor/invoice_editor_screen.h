#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/project/project_file.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QUrl;

namespace hm {

namespace state {
class ProviderContainer;
}
class InvoiceEditorModel;
class InvoiceLineRow;
class InvoiceTaxSection;
struct Client;
struct Project;

// A file the user picked for upload.
struct PickedInvoiceFile {
    QString name;
    QByteArray bytes;
};

// What the invoice editor reaches outside the state container; everything has a working default.
struct InvoiceEditorServices {
    std::function<void()> close;
    std::function<QDate()> today;
    std::function<std::optional<QDate>(QWidget*, QDate initial, QDate first, QDate last)> pickDate;
    std::function<QCoro::Task<std::optional<PickedInvoiceFile>>(QWidget*)> pickFile;
    std::function<QCoro::Task<QString>(QByteArray bytes, QString fileName, QString folder)> upload;
    std::function<QCoro::Task<std::optional<QStringList>>(QWidget*, QList<ProjectFile>, QStringList)>
        pickPhotos;
    std::function<void(const QUrl&)> openLink;

    void fillDefaults(state::ProviderContainer& container);
};

// What the editor was opened with: an invoice to change, or a new one from an order, a client or a job.
struct InvoiceEditorParams {
    std::optional<QString> invoiceId;
    std::optional<QString> orderId;
    std::optional<QString> clientId;
    std::optional<QString> projectId;
};

// The page on which the office writes a new invoice or changes one: client and bill-to, job, dates, PO
// number, lines, tax and discount, notes and terms, attachments. The figures are worked out here and the
// whole invoice is sent in one request through the invoice commands.
class InvoiceEditorScreen : public QWidget {
public:
    InvoiceEditorScreen(state::ProviderContainer& container, InvoiceEditorParams params,
                        InvoiceEditorServices services = {}, QWidget* parent = nullptr);
    ~InvoiceEditorScreen() override;

    InvoiceEditorModel& model() { return *model_; }
    bool isBusy() const { return busy_; }
    QPushButton* saveButton() const { return save_; }
    const QList<QPointer<InvoiceLineRow>>& lineRows() const { return rows_; }

    // Checks the form and sends the invoice once; nothing while busy.
    QCoro::Task<> submit();
    // The client field reported a client (or none was left).
    void chooseClient(std::optional<QString> id, std::optional<QString> name);
    void chooseBillTo(const QString& type);
    void addLine();
    void removeLine(int index);
    // The page's shape changed: the sections are built again from the model.
    void rebuild();
    // A figure changed: totals and the tax follow.
    void refreshFigures();
    QCoro::Task<> pickAndUploadAttachment();
    QCoro::Task<> pickJobPhotos();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> loadInvoice();
    QCoro::Task<> loadDefaults();
    QCoro::Task<> loadProjectData();
    QCoro::Task<> preselectOnlyOpenJob();
    QCoro::Task<> preselectClientOnlyOpenJob(QString clientId);
    QCoro::Task<> loadOrderLines();
    QCoro::Task<> loadClientAccount(QString clientId);
    void applyClientRecord(const Client& client);
    void setBusy(bool busy);

    QWidget* buildBody();
    QWidget* buildBasicCard();
    QWidget* buildDetailsCard();
    QWidget* buildLinesCard();
    QWidget* buildTaxCard();
    QWidget* buildTotalsCard();
    QWidget* buildNotesCard();
    QWidget* buildAttachmentsCard();
    QWidget* buildDateField(bool issue);
    bool moneyShown() const;
    QString money(double amount) const;
    QString companyId() const;
    // The width a line gets inside the lines card: the form is at most 760 wide, with 16 around it and
    // 16 inside the card.
    int lineSpace() const;

    state::ProviderContainer& container_;
    InvoiceEditorServices services_;
    std::unique_ptr<InvoiceEditorModel> model_;
    QScrollArea* scroll_ = nullptr;
    QPushButton* save_ = nullptr;
    QList<QPointer<InvoiceLineRow>> rows_;
    QPointer<InvoiceTaxSection> taxSection_;
    QPointer<QLabel> subtotalLabel_;
    QPointer<QLabel> taxLabel_;
    QPointer<QLabel> discountLabel_;
    QPointer<QLabel> totalLabel_;
    QPointer<QLabel> formError_;
    bool busy_ = false;
    bool uploading_ = false;
    bool showErrors_ = false;
    bool projectLoadStarted_ = false;
    bool userChose_ = false;
    int lastLineSpace_ = 0;
};

}  // namespace hm
