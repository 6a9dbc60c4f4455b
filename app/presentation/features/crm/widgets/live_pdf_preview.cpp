#include "presentation/features/crm/widgets/live_pdf_preview.h"

#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/modules/heavy_module_texts.h"
#include "presentation/common/modules/module_apis.h"
#include "presentation/common/modules/pdf_pages.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

QColor livePreviewBackground() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    return scheme.surfaceContainerLow.isValid() ? scheme.surfaceContainerLow : scheme.surface;
}

QWidget* livePreviewSpinner(QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    auto* bar = new QProgressBar(holder);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(40, 3);
    layout->addStretch();
    layout->addWidget(bar, 0, Qt::AlignCenter);
    layout->addStretch();
    return holder;
}

}  // namespace

LivePdfPreview::LivePdfPreview(Builder buildBytes, QString previewFileName,
                               std::chrono::milliseconds debounce, BuiltCallback onBuilt, QWidget* parent)
    : QWidget(parent)
    , buildBytes_(std::move(buildBytes))
    , fileName_(std::move(previewFileName))
    , onBuilt_(std::move(onBuilt))
    , alive_(std::make_shared<bool>(true))
    , debounce_(new QTimer(this)) {
    setObjectName(QStringLiteral("livePdfPreview"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, livePreviewBackground());
    setPalette(palette);

    debounce_->setSingleShot(true);
    debounce_->setInterval(debounce);
    connect(debounce_, &QTimer::timeout, this, [this] { rebuild(); });

    stack_ = new QStackedLayout(this);
    stack_->setStackingMode(QStackedLayout::StackAll);
    waiting_ = livePreviewSpinner(this);
    failed_ = new QLabel(uiTexts().errorGeneratingPdf(), this);
    failed_->setObjectName(QStringLiteral("livePdfPreviewError"));
    failed_->setAlignment(Qt::AlignCenter);
    failed_->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::current().scheme.error.name()));
    pagesHost_ = new QWidget(this);
    new QVBoxLayout(pagesHost_);
    pagesHost_->layout()->setContentsMargins(12, 12, 12, 12);

    veil_ = new QWidget(this);
    veil_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QColor veilColor = livePreviewBackground();
    veilColor.setAlphaF(0.6);
    veil_->setStyleSheet(QStringLiteral("background: rgba(%1, %2, %3, %4);")
                             .arg(veilColor.red())
                             .arg(veilColor.green())
                             .arg(veilColor.blue())
                             .arg(veilColor.alphaF()));
    auto* veilLayout = new QVBoxLayout(veil_);
    veilLayout->setContentsMargins(0, 0, 0, 0);
    strip_ = new QProgressBar(veil_);
    strip_->setRange(0, 0);
    strip_->setTextVisible(false);
    strip_->setFixedHeight(3);
    veilLayout->addWidget(strip_);
    veilLayout->addStretch();

    stack_->addWidget(pagesHost_);
    stack_->addWidget(waiting_);
    stack_->addWidget(failed_);
    stack_->addWidget(veil_);
    showState();
    // The first build starts once the panel has been drawn.
    QTimer::singleShot(0, this, [this] { rebuild(); });
}

LivePdfPreview::~LivePdfPreview() {
    *alive_ = false;
    // The view draws from the pages: it goes first.
    if (view_) delete view_->widget();
}

void LivePdfPreview::restartDebounce() {
    debounce_->start();
}

QCoro::Task<void> LivePdfPreview::rebuild() {
    if (building_) {
        rebuildPending_ = true;
        co_return;
    }
    const std::shared_ptr<bool> alive = alive_;
    building_ = true;
    if (onBuilt_) onBuilt_(std::nullopt);
    showState();
    std::optional<QByteArray> result;
    do {
        rebuildPending_ = false;
        ++buildsStarted_;
        result.reset();
        try {
            Builder builder = buildBytes_;
            result = co_await builder();
        } catch (...) {
            result.reset();
        }
        if (!*alive) co_return;
    } while (rebuildPending_);

    lastBytes_ = result;
    lastBuildFailed_ = !result;
    building_ = false;
    if (result) {
        ++generation_;
        // A fresh viewer for every document rather than an updated one.
        if (view_) delete view_->widget();
        view_ = nullptr;
        pages_.reset();
        if (const PdfModuleApi* pdf = HeavyModules::pdf()) {
            pages_.reset(pdf->readPages(*result));
            view_ = pdf->createView(pages_.get(), {}, pagesHost_);
            QWidget* pageView = view_->widget();
            pageView->setObjectName(QStringLiteral("livePdfPreviewPages"));
            pageView->setToolTip(fileName_);
            pagesHost_->layout()->addWidget(pageView);
        } else if (!viewerMissing_) {
            // The document was built and can still be sent or saved; only its pages cannot be shown here.
            viewerMissing_ =
                new QLabel(HeavyModuleTexts::missing(uiTexts(), HeavyModules::Module::pdf), pagesHost_);
            viewerMissing_->setObjectName(QStringLiteral("livePdfPreviewViewerMissing"));
            viewerMissing_->setTextFormat(Qt::PlainText);
            viewerMissing_->setWordWrap(true);
            viewerMissing_->setAlignment(Qt::AlignCenter);
            pagesHost_->layout()->addWidget(viewerMissing_);
        }
    }
    showState();
    if (onBuilt_) onBuilt_(result);
}

void LivePdfPreview::showState() {
    const bool hasPages = lastBytes_.has_value();
    pagesHost_->setVisible(hasPages);
    waiting_->setVisible(!hasPages && !lastBuildFailed_);
    failed_->setVisible(!hasPages && lastBuildFailed_);
    veil_->setVisible(hasPages && building_);
    if (veil_->isVisible()) veil_->raise();
}

}  // namespace hm
