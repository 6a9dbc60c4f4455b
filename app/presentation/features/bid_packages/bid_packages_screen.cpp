#include "presentation/features/bid_packages/bid_packages_screen.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/datasources/bid_packages_datasource.h"
#include "data/json/json.h"
#include "presentation/common/actions/wide_row_end.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/states/retry_line.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/bid_packages/bid_package_detail_screen.h"
#include "presentation/features/bid_packages/bid_package_editor.h"
#include "presentation/features/bid_packages/bid_package_summary.h"
#include "presentation/features/bid_packages/bid_packages_l10n.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString bidListText(const char* key) {
    return BidPackagesL10n(uiTexts()).bp(QString::fromLatin1(key));
}

}  // namespace

struct BidPackagesScreen::Packages {
    std::optional<QList<Json>> list;
};

BidPackagesScreen::BidPackagesScreen(state::ProviderContainer& container, QString projectId,
                                     BidPackageHooks hooks, PageHandle page, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , projectId_(std::move(projectId))
    , hooks_(std::move(hooks))
    , listHost_(new QVBoxLayout)
    , packages_(std::make_unique<Packages>()) {
    setObjectName(QStringLiteral("bidPackagesScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageTitleBar(bidListText("title"), page.close));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(new WideRowEnd([this](QWidget* parent, QSize minimum) {
        auto* add = new QPushButton(glyphIcon(Glyph::add, 20, hmColors(this)[u"on-primary"]),
                                    bidListText("new"), parent);
        add->setObjectName(QStringLiteral("bp-new"));
        add->setProperty("hmFilled", true);
        add->setMinimumHeight(56);
        add->setMinimumWidth(minimum.width() == QWIDGETSIZE_MAX ? 0 : minimum.width());
        connect(add, &QPushButton::clicked, this, [this] { openEditor(); });
        return add;
    }));
    listHost_->setSpacing(0);
    column->addLayout(listHost_);
    column->addStretch(1);
    scroll->setWidget(inner);
    layout->addWidget(scroll, 1);
    render();
    load();
}

BidPackagesScreen::~BidPackagesScreen() = default;

QCoro::Task<> BidPackagesScreen::load() {
    QPointer<BidPackagesScreen> self(this);
    failure_ = nullptr;
    render();
    const auto source = container_.read(bidPackagesDataSourceProvider());
    try {
        QList<Json> list = co_await source->list(projectId_);
        if (!self) co_return;
        packages_->list = std::move(list);
    } catch (...) {
        if (!self) co_return;
        failure_ = std::current_exception();
    }
    render();
}

void BidPackagesScreen::openEditor() {
    if (!hooks_.pages.push) return;
    QPointer<BidPackagesScreen> self(this);
    state::ProviderContainer* container = &container_;
    const QString projectId = projectId_;
    const BidPackageHooks hooks = hooks_;
    hooks_.pages.push(
        [container, projectId, hooks](PageHandle handle) {
            return new BidPackageEditor(*container, projectId, hooks, handle);
        },
        [self] {
            if (self) self->load();
        });
}

void BidPackagesScreen::openPackage(const QString& packageId) {
    if (!hooks_.pages.push) return;
    QPointer<BidPackagesScreen> self(this);
    state::ProviderContainer* container = &container_;
    const QString projectId = projectId_;
    const BidPackageHooks hooks = hooks_;
    hooks_.pages.push(
        [container, projectId, packageId, hooks](PageHandle handle) {
            return new BidPackageDetailScreen(*container, projectId, packageId, hooks, handle);
        },
        [self] {
            if (self) self->load();
        });
}

void BidPackagesScreen::render() {
    clearLayoutLater(listHost_);
    const HmColors& colors = hmColors(this);
    if (failure_) {
        addRetryLine(listHost_,
                     {bidListText("load-error"), bidListText("retry"), QStringLiteral("bp-load-error"),
                      QStringLiteral("bp-retry"), [this] { load(); }});
    } else if (!packages_->list) {
        listHost_->addWidget(new AppLoader(32), 0, Qt::AlignCenter);
        return;
    } else if (packages_->list->isEmpty()) {
        auto* empty = new QLabel(bidListText("empty"));
        empty->setObjectName(QStringLiteral("bp-empty"));
        empty->setWordWrap(true);
        empty->setContentsMargins(0, 24, 0, 24);
        listHost_->addWidget(empty);
    }
    if (!packages_->list) return;
    const CurrencyFormatContext money = SectionFormats::read(container_).money;
    for (const Json& package : *packages_->list) {
        const QString id = jsonMapText(package, "id");
        auto* row = new TappableRow;
        row->setObjectName(QStringLiteral("bp-") + id);
        row->setMinimumHeight(72);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(4, 8, 4, 8);
        auto* text = new QVBoxLayout;
        auto* title = new QLabel(jsonMapText(package, "number") + QStringLiteral(" · ") +
                                 jsonMapText(package, "title"));
        title->setTextFormat(Qt::PlainText);
        styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
        text->addWidget(title);
        auto* summary = new QLabel(bidPackageSummary(uiTexts(), package, money));
        summary->setTextFormat(Qt::PlainText);
        styleLabel(summary, TextRole::bodySmall, colors[u"muted"]);
        text->addWidget(summary);
        line->addLayout(text, 1);
        auto* chevron = new QLabel;
        chevron->setPixmap(glyphIcon(Glyph::chevronRight, 20, colors[u"muted"]).pixmap(20, 20));
        line->addWidget(chevron);
        connect(row, &TappableRow::clicked, this, [this, id] { openPackage(id); });
        listHost_->addWidget(row);
        auto* divider = new QFrame;
        divider->setFixedHeight(1);
        divider->setStyleSheet(QStringLiteral("background: %1;").arg(colors[u"line"].name()));
        listHost_->addWidget(divider);
    }
}

}  // namespace hm
