#include "presentation/common/quickbooks/qb_only_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/repositories/quickbooks_repository.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/quickbooks/qb_check_texts.h"
#include "presentation/common/quickbooks/qb_doc_row.h"
#include "presentation/common/quickbooks/qb_open_button.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kQbCloudDownloadGlyph = 0xe2c0;  // cloud_download

}  // namespace

QbOnlySection::QbOnlySection(state::ProviderContainer& container, QString projectId,
                             std::vector<QbOnlyRow> rows, bool showMoney, FormatMoney formatMoney,
                             std::function<void()> afterImport, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , projectId_(std::move(projectId))
    , rows_(std::move(rows))
    , showMoney_(showMoney)
    , formatMoney_(std::move(formatMoney))
    , afterImport_(std::move(afterImport)) {
    setObjectName(QStringLiteral("qbOnlySection"));
    if (rows_.empty()) {
        setFixedSize(0, 0);
        hide();
        return;
    }
    const QColor amber = qbCheckColor(kQbCheckAmber);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    auto* header = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(glyphPixmap(kQbCloudDownloadGlyph, 14, amber));
    header->addWidget(icon);
    auto* title = new QLabel(uiText(&L::qbOnlyTitle, "In QuickBooks, not in the app"));
    styleLabel(title, TextRole::labelMedium, amber, 600);
    header->addWidget(title, 1);
    column->addLayout(header);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setMaximumHeight(240);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* body = new QWidget;
    list_ = new QVBoxLayout(body);
    list_->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(body);
    column->addWidget(scroll);
    render();
}

void QbOnlySection::render() {
    clearLayoutLater(list_);
    const bool sandbox = QbOpenButton::sandboxIn(container_);
    for (const QbOnlyRow& row : rows_) {
        list_->addWidget(new QbDocRow(row, showMoney_, formatMoney_, sandbox,
                                      importing_.contains(row.quickbooksId),
                                      [this, row] { importRow(row); }));
    }
    list_->addStretch(1);
}

QCoro::Task<> QbOnlySection::importRow(QbOnlyRow row) {
    if (importing_.contains(row.quickbooksId)) co_return;
    importing_.insert(row.quickbooksId);
    render();
    QPointer<QbOnlySection> self(this);
    const QString id = row.quickbooksId;
    const bool imported = co_await importInto(container_, this, projectId_, std::move(row));
    if (!self) co_return;
    if (imported && afterImport_) afterImport_();
    if (!self) co_return;
    importing_.remove(id);
    render();
}

QCoro::Task<bool> QbOnlySection::importInto(state::ProviderContainer& container, QWidget* context,
                                            QString projectId, QbOnlyRow row) {
    QPointer<QWidget> alive(context);
    bool imported = false;
    try {
        const auto repository = container.read(quickBooksRepositoryProvider());
        auto call = repository->importProjectDocument(projectId, row.importEntity(), row.quickbooksId);
        co_await std::move(call);
        imported = true;
    } catch (...) {
    }
    if (!alive) co_return imported;
    if (imported) {
        SnackBarHelper::showSuccess(context, uiText(&L::qbOnlyImported, "Imported from QuickBooks"));
    } else {
        SnackBarHelper::showError(context,
                                  uiText(&L::qbOnlyImportFailed, "Could not import from QuickBooks"));
    }
    co_return imported;
}

}  // namespace hm
