#include "presentation/features/bid_packages/bid_package_detail_screen.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/utils/date_format_context.h"
#include "data/datasources/bid_packages_datasource.h"
#include "data/datasources/drawings_datasource.h"
#include "data/json/json.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/common/support/medium_date_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/bid_packages/bid_package_summary.h"
#include "presentation/features/bid_packages/bid_packages_l10n.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString bidDetailText(const char* key) {
    return BidPackagesL10n(uiTexts()).bp(QString::fromLatin1(key));
}

QString bidFailureText(std::exception_ptr error, const char* fallbackKey) {
    try {
        std::rethrow_exception(error);
    } catch (const AppException& failure) {
        return failure.message();
    } catch (...) {
    }
    return bidDetailText(fallbackKey);
}

const Json& bidList(const Json& package, const char* key) {
    static const Json none = Json::array();
    if (!package.is_object()) return none;
    const auto it = package.find(key);
    return it != package.end() && it->is_array() ? *it : none;
}

QCoro::Task<bool> askBidQuestion(QWidget* context, QString question) {
    ConfirmationOptions options;
    options.message = question;
    options.confirmLabel = bidDetailText("confirm");
    options.cancelLabel = bidDetailText("cancel");
    const std::optional<bool> answer = co_await ConfirmationDialog::show(context, options);
    co_return answer == true;
}

QCoro::Task<std::optional<QString>> pickBidSub(QWidget* context, QList<Json> candidates, QString emptyText) {
    const std::optional<QVariant> chosen = co_await AppBottomSheet::showSimple(
        context, [candidates, emptyText](AppBottomSheet* sheet) -> QWidget* {
            auto* box = new QWidget;
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(16, 8, 16, 16);
            if (candidates.isEmpty()) {
                auto* text = new QLabel(emptyText);
                text->setWordWrap(true);
                column->addWidget(text);
                return box;
            }
            for (const Json& candidate : candidates) {
                const QString id = jsonMapText(candidate, "id");
                auto* row = new TappableRow;
                row->setMinimumHeight(56);
                auto* line = new QVBoxLayout(row);
                line->addWidget(new QLabel(jsonMapText(candidate, "name")));
                QObject::connect(row, &TappableRow::clicked, sheet,
                                 [sheet, id] { sheet->finish(QVariant(id)); });
                column->addWidget(row);
            }
            return box;
        });
    if (!chosen || !chosen->isValid()) co_return std::nullopt;
    co_return chosen->toString();
}

std::optional<BidPackagePickedFile> pickBidFile(QWidget* context) {
    const QString path =
        QFileDialog::getOpenFileName(context, bidDetailText("attach"), QString(),
                                     QStringLiteral("Plans (*.pdf *.jpg *.jpeg *.png *.webp *.heic)"));
    if (path.isEmpty()) return std::nullopt;
    BidPackagePickedFile picked;
    picked.name = QFileInfo(path).fileName();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) picked.bytes = file.readAll();
    return picked;
}

}  // namespace

struct BidPackageDetailScreen::Package {
    std::optional<Json> data;
};

BidPackageDetailScreen::BidPackageDetailScreen(state::ProviderContainer& container, QString projectId,
                                               QString packageId, BidPackageHooks hooks, PageHandle page,
                                               QWidget* parent)
    : QWidget(parent)
    , confirm(&askBidQuestion)
    , pickSub(&pickBidSub)
    , pickFile(&pickBidFile)
    , container_(container)
    , projectId_(std::move(projectId))
    , packageId_(std::move(packageId))
    , hooks_(std::move(hooks))
    , page_(std::move(page))
    , body_(new QVBoxLayout)
    , package_(std::make_unique<Package>()) {
    setObjectName(QStringLiteral("bidPackageDetailScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* holder = new QWidget;
    holder->setLayout(body_);
    body_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(holder, 1);
    render();
    reload();
}

BidPackageDetailScreen::~BidPackageDetailScreen() = default;

const std::optional<Json>& BidPackageDetailScreen::package() const {
    return package_->data;
}

QCoro::Task<> BidPackageDetailScreen::run(const std::function<QCoro::Task<Json>()>& operation) {
    QPointer<BidPackageDetailScreen> self(this);
    busy_ = true;
    render();
    try {
        Json answer = co_await operation();
        if (!self) co_return;
        package_->data = std::move(answer);
    } catch (...) {
        if (!self) co_return;
        SnackBarHelper::showError(this, bidFailureText(std::current_exception(), "save-error"));
    }
    busy_ = false;
    render();
}

QCoro::Task<> BidPackageDetailScreen::reload() {
    const auto source = container_.read(bidPackagesDataSourceProvider());
    const QString projectId = projectId_;
    const QString packageId = packageId_;
    const std::function<QCoro::Task<Json>()> operation = [source, projectId, packageId] {
        return source->get(projectId, packageId);
    };
    co_await run(operation);
}

QCoro::Task<> BidPackageDetailScreen::award(Json bid) {
    QPointer<BidPackageDetailScreen> self(this);
    const std::optional<double> amount = bidAmount(bid);
    const QString name =
        bid.is_object() && bid.contains("supplier") ? jsonMapText(bid["supplier"], "name") : QString();
    const QString question = name + QStringLiteral(" · ") +
                             SectionFormats::read(container_).money.format(amount.value_or(0)) +
                             QStringLiteral("\n\n") + bidDetailText("award-confirm");
    bool yes = false;
    if (confirm) yes = co_await confirm(this, question);
    if (!self || !yes) co_return;
    Json body = Json::object();
    body["bid_id"] = jsonMapText(bid, "id").toStdString();
    body["confirmed_by_user"] = true;
    const auto source = container_.read(bidPackagesDataSourceProvider());
    const QString projectId = projectId_;
    const QString packageId = packageId_;
    const std::function<QCoro::Task<Json>()> operation = [source, projectId, packageId, body] {
        return source->action(projectId, packageId, QStringLiteral("award"), body);
    };
    co_await run(operation);
}

QCoro::Task<> BidPackageDetailScreen::closeWithoutWinner() {
    QPointer<BidPackageDetailScreen> self(this);
    bool yes = false;
    if (confirm) yes = co_await confirm(this, bidDetailText("close-confirm"));
    if (!self || !yes) co_return;
    const auto source = container_.read(bidPackagesDataSourceProvider());
    const QString projectId = projectId_;
    const QString packageId = packageId_;
    const std::function<QCoro::Task<Json>()> operation = [source, projectId, packageId] {
        return source->action(projectId, packageId, QStringLiteral("void"), Json::object());
    };
    co_await run(operation);
}

QCoro::Task<> BidPackageDetailScreen::invite() {
    if (!package_->data) co_return;
    QPointer<BidPackageDetailScreen> self(this);
    busy_ = true;
    render();
    Json options;
    try {
        options = co_await container_.read(jobDocumentsDataSourceProvider())->options(projectId_);
    } catch (...) {
        if (!self) co_return;
        SnackBarHelper::showError(this, bidFailureText(std::current_exception(), "subs-load-error"));
        busy_ = false;
        render();
        co_return;
    }
    if (!self) co_return;
    busy_ = false;
    render();
    QSet<QString> invited;
    for (const Json& bid : bidList(*package_->data, "bids"))
        if (bid.is_object() && bid.contains("supplier") && bid["supplier"].is_object())
            invited.insert(jsonMapText(bid["supplier"], "id"));
    const Json& directory = bidList(options, "suppliers");
    QList<Json> candidates;
    for (const Json& sub : directory)
        if (!invited.contains(jsonMapText(sub, "id"))) candidates.append(sub);
    const QString emptyText = directory.empty() ? bidDetailText("no-subs") : bidDetailText("all-invited");
    std::optional<QString> chosen;
    if (pickSub) chosen = co_await pickSub(this, candidates, emptyText);
    if (!self || !chosen) co_return;
    Json body = Json::object();
    body["supplier_id"] = chosen->toStdString();
    const auto source = container_.read(bidPackagesDataSourceProvider());
    const QString projectId = projectId_;
    const QString packageId = packageId_;
    const std::function<QCoro::Task<Json>()> operation = [source, projectId, packageId, body] {
        return source->action(projectId, packageId, QStringLiteral("invite"), body);
    };
    co_await run(operation);
}

QCoro::Task<> BidPackageDetailScreen::attach() {
    const std::optional<BidPackagePickedFile> picked = pickFile ? pickFile(this) : std::nullopt;
    if (!picked) co_return;
    if (!picked->bytes) {
        SnackBarHelper::showError(this, bidDetailText("save-error"));
        co_return;
    }
    const auto source = container_.read(bidPackagesDataSourceProvider());
    const QString projectId = projectId_;
    const QString packageId = packageId_;
    const BidPackagePickedFile file = *picked;
    const std::function<QCoro::Task<Json>()> operation = [source, projectId, packageId, file] {
        return source->upload(projectId, packageId, *file.bytes, file.name);
    };
    co_await run(operation);
}

QCoro::Task<> BidPackageDetailScreen::removeFile(QString fileId) {
    const auto source = container_.read(bidPackagesDataSourceProvider());
    const QString projectId = projectId_;
    const QString packageId = packageId_;
    const std::function<QCoro::Task<Json>()> operation = [source, projectId, packageId, fileId] {
        return source->removeFile(projectId, packageId, fileId);
    };
    co_await run(operation);
}

void BidPackageDetailScreen::render() {
    clearLayoutLater(body_);
    const HmColors& colors = hmColors(this);
    if (!package_->data) {
        body_->addWidget(new PageTitleBar(QString(), page_.close));
        if (busy_) {
            body_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
            return;
        }
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(24, 24, 24, 24);
        auto* message = new QLabel(bidDetailText("load-error"));
        message->setObjectName(QStringLiteral("bp-load-error"));
        message->setAlignment(Qt::AlignCenter);
        column->addWidget(message);
        auto* retry =
            new QPushButton(glyphIcon(Glyph::refresh, 18, colors[u"on-primary"]), bidDetailText("retry"));
        retry->setObjectName(QStringLiteral("bp-retry"));
        retry->setProperty("hmFilled", true);
        retry->setMinimumHeight(56);
        connect(retry, &QPushButton::clicked, this, [this] { reload(); });
        column->addWidget(retry);
        body_->addWidget(box, 1, Qt::AlignCenter);
        return;
    }
    const Json& package = *package_->data;
    const bool open = jsonMapText(package, "status") == u"open";
    body_->addWidget(new PageTitleBar(
        jsonMapText(package, "number") + QStringLiteral(" · ") + jsonMapText(package, "title"), page_.close));
    QList<QWidget*> parts;
    if (busy_) {
        auto* progress = new QProgressBar;
        progress->setRange(0, 0);
        progress->setMaximumHeight(4);
        progress->setTextVisible(false);
        parts << progress;
    }
    QString statusLine = BidPackagesL10n(uiTexts()).bp(jsonMapText(package, "status"));
    const QDate due = QDate::fromString(jsonMapText(package, "due_date").left(10), Qt::ISODate);
    if (due.isValid())
        statusLine += QStringLiteral(" · ") + bidDetailText("due") + QLatin1Char(' ') + mediumDateText(due);
    auto* status = new QLabel(statusLine);
    status->setObjectName(QStringLiteral("bp-status"));
    styleLabel(status, TextRole::titleMedium, {}, QFont::DemiBold);
    parts << status;
    auto* scope = new QLabel(jsonMapText(package, "scope"));
    scope->setWordWrap(true);
    scope->setTextFormat(Qt::PlainText);
    parts << scope;
    const QString subcontractId = jsonMapText(package, "subcontract_id");
    if (!subcontractId.isEmpty() && hooks_.openSubcontract) {
        auto* openSub = new QPushButton(bidDetailText("open-sub"));
        openSub->setObjectName(QStringLiteral("bp-open-sub"));
        openSub->setProperty("hmFilled", true);
        openSub->setMinimumHeight(56);
        connect(openSub, &QPushButton::clicked, this,
                [this, subcontractId] { hooks_.openSubcontract(projectId_, subcontractId); });
        parts << openSub;
    }
    auto* filesHeading = new QLabel(bidDetailText("files"));
    styleLabel(filesHeading, TextRole::titleSmall, {}, QFont::DemiBold);
    parts << filesHeading;
    for (const Json& file : bidList(package, "files")) {
        const QString fileId = jsonMapText(file, "id");
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("bp-file-") + fileId);
        row->setMinimumHeight(56);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* icon = new QLabel;
        const bool pdf = jsonMapText(file, "mime").contains(QLatin1String("pdf"));
        icon->setPixmap(
            glyphIcon(pdf ? Glyph::pictureAsPdf : Glyph::image, 22, colors[u"muted"]).pixmap(22, 22));
        line->addWidget(icon);
        auto* name = new QLabel(jsonMapText(file, "name"));
        name->setTextFormat(Qt::PlainText);
        line->addWidget(name, 1);
        if (open) {
            auto* remove = new QToolButton;
            remove->setObjectName(QStringLiteral("bp-remove-") + fileId);
            remove->setIcon(glyphIcon(Glyph::close, 20, colors[u"muted"]));
            remove->setFixedSize(56, 56);
            remove->setAutoRaise(true);
            remove->setToolTip(bidDetailText("remove"));
            remove->setEnabled(!busy_);
            connect(remove, &QToolButton::clicked, this, [this, fileId] { removeFile(fileId); });
            line->addWidget(remove);
        }
        parts << row;
    }
    if (open) {
        auto* hint = new QLabel(bidDetailText("files-hint"));
        hint->setWordWrap(true);
        styleLabel(hint, TextRole::bodySmall, colors[u"muted"]);
        parts << hint;
        auto* attachButton =
            new QPushButton(glyphIcon(Glyph::uploadFile, 18, colors[u"primary"]), bidDetailText("attach"));
        attachButton->setObjectName(QStringLiteral("bp-attach"));
        attachButton->setMinimumHeight(56);
        attachButton->setEnabled(!busy_);
        connect(attachButton, &QPushButton::clicked, this, [this] { attach(); });
        parts << attachButton;
    }
    const Json& bids = bidList(package, "bids");
    bool anyLink = false;
    for (const Json& bid : bids) anyLink = anyLink || !jsonMapText(bid, "portal_url").isEmpty();
    if (!bids.empty() && !anyLink) {
        auto* noLink = new QLabel(bidDetailText("no-link"));
        noLink->setObjectName(QStringLiteral("bp-no-link"));
        noLink->setWordWrap(true);
        parts << noLink;
    }
    for (const Json& bid : bids) parts << buildBid(bid, open);
    if (open) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 8, 0, 0);
        line->setSpacing(8);
        auto* inviteButton =
            new QPushButton(glyphIcon(Glyph::personAdd, 18, colors[u"primary"]), bidDetailText("invite"));
        inviteButton->setObjectName(QStringLiteral("bp-invite"));
        inviteButton->setMinimumHeight(56);
        inviteButton->setEnabled(!busy_);
        connect(inviteButton, &QPushButton::clicked, this, [this] { invite(); });
        line->addWidget(inviteButton, 1);
        auto* more = new QToolButton;
        more->setObjectName(QStringLiteral("bp-more"));
        more->setFixedSize(56, 56);
        more->setIcon(glyphIcon(Glyph::moreHoriz, 22, colors[u"ink"]));
        more->setEnabled(!busy_);
        connect(more, &QToolButton::clicked, this, [this, more] {
            auto* menu = new QMenu(this);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            QAction* close = menu->addAction(bidDetailText("close"));
            close->setObjectName(QStringLiteral("bp-close"));
            connect(close, &QAction::triggered, this, [this] { closeWithoutWinner(); });
            menu->popup(more->mapToGlobal(QPoint(0, more->height())));
        });
        line->addWidget(more);
        parts << row;
    }
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new FormColumn(parts, 760));
    body_->addWidget(scroll, 1);
}

QWidget* BidPackageDetailScreen::buildBid(const Json& bid, bool open) {
    const HmColors& colors = hmColors(this);
    const Json& package = *package_->data;
    const QString id = jsonMapText(bid, "id");
    const QString status = jsonMapText(bid, "status");
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("bp-bid-") + id);
    card->setStyleSheet(
        QStringLiteral("#bp-bid-%1 { background: %2; border: 1px solid %3; border-radius: 12px; }")
            .arg(id, colors[u"surface"].name(), colors[u"line"].name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    auto* header = new QHBoxLayout;
    const QString subName =
        bid.is_object() && bid.contains("supplier") ? jsonMapText(bid["supplier"], "name") : QString();
    auto* name = new QLabel(subName);
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::titleSmall, {}, QFont::DemiBold);
    header->addWidget(name, 1);
    QString chip;
    if (!id.isEmpty() && jsonMapText(package, "awarded_bid_id") == id)
        chip = bidDetailText("winner");
    else if (jsonMapFlag(bid, "lowest"))
        chip = bidDetailText("lowest");
    if (!chip.isEmpty()) {
        auto* badge = new QLabel(chip);
        badge->setObjectName(QStringLiteral("bp-chip"));
        badge->setStyleSheet(
            QStringLiteral(
                "color: %1; background: %2; border-radius: 8px; padding: 2px 8px; font-weight: 600;")
                .arg(colors[u"primary"].name(), colors[u"surface-2"].name()));
        header->addWidget(badge);
    }
    column->addLayout(header);
    QStringList figure;
    const std::optional<double> amount = bidAmount(bid);
    if (!amount) {
        figure << BidPackagesL10n(uiTexts()).bp(status);
        const QDateTime reminded = QDateTime::fromString(jsonMapText(bid, "reminded_at"), Qt::ISODate);
        if (status == u"sent" && reminded.isValid())
            figure << bidDetailText("reminded") + QLatin1Char(' ') +
                          date_text::withSkeleton(reminded.toLocalTime(), uiTexts().locale().tag(),
                                                  QStringLiteral("MMMd"));
    } else {
        figure << SectionFormats::read(container_).money.format(*amount);
        const QString days = jsonMapText(bid, "days");
        if (!days.isEmpty()) figure << days + QLatin1Char(' ') + bidDetailText("days");
    }
    auto* figureLine = new QLabel(figure.join(QStringLiteral(" · ")));
    figureLine->setObjectName(QStringLiteral("bp-figure"));
    styleLabel(figureLine, amount ? TextRole::titleLarge : TextRole::bodyMedium, {},
               amount ? QFont::DemiBold : QFont::Normal);
    column->addWidget(figureLine);
    const QString note = jsonMapText(bid, "note");
    if (!note.isEmpty()) {
        auto* noteLine = new QLabel(note);
        noteLine->setWordWrap(true);
        noteLine->setTextFormat(Qt::PlainText);
        column->addWidget(noteLine);
    }
    const QString link = jsonMapText(bid, "portal_url");
    if (!link.isEmpty() && open && status == u"sent") {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(bidDetailText("link"));
        styleLabel(label, TextRole::labelMedium, colors[u"muted"]);
        row->addWidget(label, 1);
        auto* copy = new QToolButton;
        copy->setObjectName(QStringLiteral("bp-copy-") + id);
        copy->setFixedSize(56, 56);
        copy->setAutoRaise(true);
        copy->setIcon(glyphIcon(Glyph::contentCopy, 20, colors[u"primary"]));
        copy->setToolTip(bidDetailText("copy"));
        // The link lets anyone send a price for this sub: it goes to the clipboard only, never to a log.
        connect(copy, &QToolButton::clicked, this,
                [this, link] { ClipboardHelper::copy(this, link, bidDetailText("copied")); });
        row->addWidget(copy);
        column->addLayout(row);
    }
    if (open && status == u"submitted") {
        auto* awardButton = new QPushButton(bidDetailText("award"));
        awardButton->setObjectName(QStringLiteral("bp-award-") + id);
        awardButton->setProperty("hmFilled", true);
        awardButton->setMinimumHeight(56);
        awardButton->setEnabled(!busy_);
        const Json chosen = bid;
        connect(awardButton, &QPushButton::clicked, this, [this, chosen] { award(chosen); });
        column->addWidget(awardButton);
    }
    return card;
}

}  // namespace hm
