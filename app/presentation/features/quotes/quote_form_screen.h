#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "core/state/async_value.h"
#include "data/models/auth_user.h"
#include "data/models/catalog/catalog_records.h"
#include "data/models/quotes/estimate_draft_line.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_template.h"
#include "data/models/team_member.h"
#include "presentation/common/dialogs/confirmation_dialog.h"

class QLabel;
class QBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
struct ClientChoice;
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
    // The template selector, given the lines "save" would store: the picked template, or none.
    std::function<QCoro::Task<std::optional<QuoteTemplate>>(QWidget*, std::vector<QuoteTemplateItem>)>
        pickTemplate;
    // The AI draft sheet, given the job's description, title and id: the drafted lines, or none.
    std::function<QCoro::Task<std::optional<std::vector<EstimateDraftLine>>>(QWidget*, std::optional<QString>,
                                                                             QString, std::optional<QString>)>
        draftLines;
    // The catalog picker for a line, in the quote's currency: the chosen item, or none.
    std::function<QCoro::Task<std::optional<CatalogItem>>(QWidget*, QString)> pickCatalogItem;
    // The company's team for the salesperson and manager fields, published as it loads.
    std::function<void(QString companyId, std::function<void(state::AsyncValue<QList<TeamMember>>)>)>
        loadTeam;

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

    // Fills a line from the catalog picker's choice.
    QCoro::Task<> pickFromCatalog(int index);
    // Opens the template selector; a picked template replaces the lines.
    QCoro::Task<> applyTemplate();
    // Opens the AI draft sheet; drafted lines replace the blank lines.
    QCoro::Task<> draftWithAi();
    // A choice in the client field (shown while no job is chosen).
    void chooseClient(const std::optional<ClientChoice>& choice);
    // A segment of the bill-to choice: "account" or "client".
    void chooseBillTo(const QString& kind);

    static int formPadding(int width);
    // Width rules: a pair of fields side by side, the folded "more details" group, the line actions in a row.
    static bool pairSideBySide(int width) { return width >= 560; }
    static bool foldsMoreDetails(int pageWidth) { return pageWidth < 560; }
    static bool lineActionsInRow(int innerWidth) { return innerWidth >= 420; }
    // The width inside the cards, and inside the line items card, of a page this wide.
    static int cardInnerWidth(int pageWidth);
    static int linesInnerWidth(int pageWidth);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    // Builds the cards again inside the current body; the line rows whose line did not change stay.
    void refreshBody();
    void syncLineRows();
    // Builds the line rows that are in view or near it; the others stay placeholders of their expected
    // height, taken from a built row alike in shape.
    void buildRowsInView();
    void queueRowsInView();
    void refreshTotals();
    QWidget* buildDetailsCard();
    QWidget* buildLinesCard();
    QWidget* buildDiscountCard();
    QWidget* buildTotalsCard();
    QWidget* buildPaymentCard();
    QWidget* buildStatusCard();
    QWidget* buildNotesCard();
    QWidget* buildBar();
    QWidget* buildAreaChips();
    QWidget* buildBillTo();
    QWidget* buildMoreDetails();
    QWidget* buildTeamPair();
    QWidget* buildValidUntil();
    QWidget* buildLineActions();
    QBoxLayout* pairLayout(QWidget* first, QWidget* second) const;
    int pageWidth() const;
    int layoutKey() const;
    QCoro::Task<> loadJobParty(std::optional<Project> job);
    QCoro::Task<> preselectOnlyOpenJob(std::optional<QString> clientId);
    QCoro::Task<> createArea();
    QCoro::Task<> renameArea(QString name);
    QCoro::Task<> deleteArea(QString name);
    QWidget* buildInstallmentList();
    QWidget* buildInvoicePreview();
    QCoro::Task<> editInstallment(int number);
    void pickValidUntil();
    void pickFirstInstallmentDate();
    QCoro::Task<> loadTaxDefaults(QString companyId);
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
    QPointer<QWidget> body_;
    bool bodyNarrow_ = false;
    QVBoxLayout* linesColumn_ = nullptr;  // area chips, the row list, the line actions
    QWidget* lineList_ = nullptr;
    // The measured height of a built row by its height key, at the list width rowHeightsWidth_.
    QHash<QString, int> rowHeights_;
    int rowHeightsWidth_ = -1;
    bool rowsInViewQueued_ = false;
    bool moreDetailsOpen_ = false;
    int layoutKey_ = -1;
    bool saving_ = false;
    bool showErrors_ = false;
    bool taxLoadStarted_ = false;
    bool expiryApplied_ = false;
    quint64 projectLoad_ = 0;
    std::shared_ptr<void> companyWatch_;
};

}  // namespace hm
