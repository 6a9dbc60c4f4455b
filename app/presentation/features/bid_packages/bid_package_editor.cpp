#include "presentation/features/bid_packages/bid_package_editor.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "data/datasources/bid_packages_datasource.h"
#include "data/datasources/drawings_datasource.h"
#include "data/json/json.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/common/support/medium_date_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/bid_packages/bid_package_detail_screen.h"
#include "presentation/features/bid_packages/bid_packages_l10n.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString bidEditorText(const char* key) {
    return BidPackagesL10n(uiTexts()).bp(QString::fromLatin1(key));
}

QLabel* bidEditorError(QWidget* context) {
    auto* label = new QLabel(bidEditorText("required"));
    styleLabel(label, TextRole::bodySmall, hmColors(context)[u"danger"]);
    label->hide();
    return label;
}

}  // namespace

struct BidPackageEditor::Subs {
    std::optional<QList<Json>> list;
};

BidPackageEditor::BidPackageEditor(state::ProviderContainer& container, QString projectId,
                                   BidPackageHooks hooks, PageHandle page, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , projectId_(std::move(projectId))
    , hooks_(std::move(hooks))
    , page_(std::move(page))
    , clientToken_(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , picker_(&DateRangeField::calendarPicker)
    , title_(new QLineEdit)
    , titleError_(bidEditorError(this))
    , scope_(new QPlainTextEdit)
    , scopeError_(bidEditorError(this))
    , dueButton_(new QPushButton)
    , subsError_(new QLabel)
    , subsHost_(new QVBoxLayout)
    , send_(new QPushButton(bidEditorText("send")))
    , subs_(std::make_unique<Subs>()) {
    setObjectName(QStringLiteral("bidPackageEditor"));
    const HmColors& colors = hmColors(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageTitleBar(bidEditorText("new"), page_.close));

    auto* titleLabel = new QLabel(bidEditorText("name"));
    title_->setObjectName(QStringLiteral("bp-title"));
    title_->setPlaceholderText(bidEditorText("name-hint"));
    title_->setMinimumHeight(48);
    auto* scopeLabel = new QLabel(bidEditorText("scope"));
    scope_->setObjectName(QStringLiteral("bp-scope"));
    scope_->setMinimumHeight(3 * 24);
    scope_->setMaximumHeight(8 * 24);
    dueButton_->setObjectName(QStringLiteral("bp-due"));
    dueButton_->setIcon(glyphIcon(Glyph::calendar, 18, colors[u"primary"]));
    dueButton_->setMinimumHeight(56);
    connect(dueButton_, &QPushButton::clicked, this, [this] { pickDue(); });
    auto* subsHeading = new QLabel(bidEditorText("subs"));
    styleLabel(subsHeading, TextRole::titleMedium, {}, QFont::DemiBold);
    subsError_->setObjectName(QStringLiteral("bp-subs-error"));
    styleLabel(subsError_, TextRole::bodyMedium, colors[u"danger"]);
    subsError_->hide();
    auto* subsBox = new QWidget;
    subsBox->setLayout(subsHost_);
    subsHost_->setContentsMargins(0, 0, 0, 0);
    auto* hint = new QLabel(bidEditorText("send-hint"));
    hint->setWordWrap(true);
    styleLabel(hint, TextRole::bodySmall, colors[u"muted"]);
    send_->setObjectName(QStringLiteral("bp-send"));
    send_->setProperty("hmFilled", true);
    send_->setMinimumHeight(56);
    connect(send_, &QPushButton::clicked, this, [this] { save(); });

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new FormColumn({titleLabel, title_, titleError_, scopeLabel, scope_, scopeError_,
                                      dueButton_, subsHeading, subsError_, subsBox, hint, send_},
                                     760));
    layout->addWidget(scroll, 1);
    render();
    loadSubs();
}

BidPackageEditor::~BidPackageEditor() = default;

QCoro::Task<> BidPackageEditor::loadSubs() {
    QPointer<BidPackageEditor> self(this);
    if (subsFailed_) {
        subsFailed_ = false;
        error_.reset();
        render();
    }
    const auto source = container_.read(jobDocumentsDataSourceProvider());
    try {
        const Json options = co_await source->options(projectId_);
        if (!self) co_return;
        QList<Json> subs;
        if (options.is_object() && options.contains("suppliers") && options["suppliers"].is_array())
            for (const Json& sub : options["suppliers"]) subs.append(sub);
        subs_->list = std::move(subs);
    } catch (...) {
        if (!self) co_return;
        // Without the directory nothing can be sent: say so instead of loading for ever.
        error_ = bidEditorText("subs-load-error");
        subsFailed_ = true;
    }
    render();
}

void BidPackageEditor::setChecked(const QString& supplierId, bool checked) {
    if (checked && !selected_.contains(supplierId)) selected_.append(supplierId);
    if (!checked) selected_.removeAll(supplierId);
    if (!selected_.isEmpty() && error_ == bidEditorText("pick-sub")) error_.reset();
    render();
}

void BidPackageEditor::setDue(std::optional<QDate> due) {
    due_ = due;
    render();
}

void BidPackageEditor::pickDue() {
    const QDate today = Clock::instance().now().toLocalTime().date();
    const std::optional<QDate> picked =
        picker_ ? picker_(this, due_.value_or(today.addDays(7)), today, today.addDays(365)) : std::nullopt;
    if (picked && picked->isValid()) setDue(*picked);
}

void BidPackageEditor::render() {
    dueButton_->setText(due_ ? bidEditorText("due") + QStringLiteral(": ") + mediumDateText(*due_)
                             : bidEditorText("no-due"));
    titleError_->setVisible(titleInvalid_);
    scopeError_->setVisible(scopeInvalid_);
    subsError_->setText(error_.value_or(QString()));
    subsError_->setVisible(error_.has_value());
    renderSubs();
    send_->setEnabled(!saving_ && subs_->list && !subs_->list->isEmpty());
}

void BidPackageEditor::renderSubs() {
    clearLayoutLater(subsHost_);
    if (!subs_->list) {
        if (subsFailed_) {
            auto* retry = new QPushButton(bidEditorText("retry"));
            retry->setObjectName(QStringLiteral("bp-subs-retry"));
            retry->setFlat(true);
            connect(retry, &QPushButton::clicked, this, [this] { loadSubs(); });
            subsHost_->addWidget(retry, 0, Qt::AlignLeft);
        } else if (!error_) {
            subsHost_->addWidget(new AppLoader(24), 0, Qt::AlignCenter);
        }
        return;
    }
    if (subs_->list->isEmpty()) {
        auto* none = new QLabel(bidEditorText("no-subs"));
        none->setObjectName(QStringLiteral("bp-no-subs"));
        none->setWordWrap(true);
        none->setContentsMargins(0, 12, 0, 12);
        subsHost_->addWidget(none);
        return;
    }
    for (const Json& sub : *subs_->list) {
        const QString id = jsonMapText(sub, "id");
        auto* box = new QCheckBox(jsonMapText(sub, "name"));
        box->setObjectName(QStringLiteral("bp-sub-") + id);
        box->setMinimumHeight(56);
        box->setChecked(selected_.contains(id));
        connect(box, &QCheckBox::clicked, this, [this, id](bool checked) { setChecked(id, checked); });
        subsHost_->addWidget(box);
    }
}

QCoro::Task<> BidPackageEditor::save() {
    if (saving_) co_return;
    const QString title = title_->text().trimmed();
    const QString scope = scope_->toPlainText().trimmed();
    titleInvalid_ = title.isEmpty();
    scopeInvalid_ = scope.isEmpty();
    if (selected_.isEmpty())
        error_ = bidEditorText("pick-sub");
    else if (error_ == bidEditorText("pick-sub"))
        error_.reset();
    render();
    if (titleInvalid_ || scopeInvalid_ || selected_.isEmpty()) co_return;
    QPointer<BidPackageEditor> self(this);
    saving_ = true;
    render();
    Json body = Json::object();
    body["client_token"] = clientToken_.toStdString();
    body["title"] = title.toStdString();
    body["scope"] = scope.toStdString();
    if (due_) body["due_date"] = calendar_day::ymd(*due_).toStdString();
    Json ids = Json::array();
    for (const QString& id : selected_) ids.push_back(id.toStdString());
    body["supplier_ids"] = std::move(ids);
    const auto source = container_.read(bidPackagesDataSourceProvider());
    try {
        const Json created = co_await source->create(projectId_, std::move(body));
        if (!self) co_return;
        const QString packageId = jsonMapText(created, "id");
        if (page_.replace)
            page_.replace(new BidPackageDetailScreen(container_, projectId_, packageId, hooks_, page_));
        co_return;
    } catch (...) {
        if (!self) co_return;
        saving_ = false;
        render();
        QString message = bidEditorText("save-error");
        try {
            throw;
        } catch (const AppException& error) {
            message = error.message();
        } catch (...) {
        }
        SnackBarHelper::showError(this, message);
    }
}

}  // namespace hm
