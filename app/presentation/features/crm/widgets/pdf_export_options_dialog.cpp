#include "presentation/features/crm/widgets/pdf_export_options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/utils/file_download_helper.h"
#include "data/repositories/document_template_repository.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/dialogs/dialog_header.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/pdf/print_prebuilt_pdf.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crm/widgets/live_pdf_preview.h"
#include "presentation/features/quotes/document_starter_sheet.h"
#include "presentation/features/quotes/document_starter_templates.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

constexpr int kOptionsWidth = 400;

QLabel* exportDialogLabel(const QString& text, QWidget* parent, int pointSize = 0, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QLabel* exportDialogIcon(char16_t glyph, const QColor& color, QWidget* parent) {
    auto* icon = new QLabel(parent);
    icon->setPixmap(glyphPixmap(glyph, 22, color));
    icon->setFixedSize(28, 28);
    icon->setAlignment(Qt::AlignCenter);
    return icon;
}

QFrame* exportDialogDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::current().scheme.outlineVariant.name()));
    return line;
}

// Empties a layout, nested layouts and their widgets included, so no row of the previous options stays
// on screen.
void clearExportOptions(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        if (QLayout* nested = item->layout()) clearExportOptions(nested);
        delete item;
    }
}

}  // namespace

PdfExportOptionsDialog::PdfExportOptionsDialog(state::ProviderContainer& container, PdfExportDialogArgs args,
                                               QWidget* parent)
    : QDialog(parent), container_(container), args_(std::move(args)), choices_(args_.initialChoices) {
    const AppLocalizations& texts = uiTexts();
    setObjectName(QStringLiteral("pdfExportOptionsDialog"));
    setWindowTitle(texts.pdfExportOptions());
    setModal(true);
    if (QWidget* window = parent ? parent->window() : nullptr) {
        resize(std::min(window->width() - 80, 1200), std::max(480, window->height() - 48));
    } else {
        resize(1200, 820);
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    DialogHeaderOptions header;
    header.title = texts.pdfExportOptions();
    header.icon = Glyph::pictureAsPdf;
    header.onClose = [this] { reject(); };
    if (args_.settingsNavigation.push) {
        header.trailing = new RelatedSettingsMenuButton(args_.settingsScreen, args_.mayEditCompany,
                                                        args_.settingsNavigation, [this] { reject(); });
    }
    outer->addWidget(new DialogHeader(header, this));

    auto* body = new QHBoxLayout();
    body->setSpacing(0);
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("pdfExportOptions"));
    scroller->setFixedWidth(kOptionsWidth);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    options_ = new QWidget(scroller);
    scroller->setWidget(options_);
    new QVBoxLayout(options_);
    options_->layout()->setContentsMargins(24, 24, 24, 24);
    body->addWidget(scroller);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    body->addWidget(divider);

    preview_ = new LivePdfPreview(
        [this]() -> QCoro::Task<std::optional<QByteArray>> {
            if (!args_.buildPdf) co_return std::nullopt;
            co_return co_await args_.buildPdf(choices_);
        },
        args_.exportFileName, 400ms,
        [this](const std::optional<QByteArray>& bytes) {
            bytes_ = bytes;
            refreshActions();
        },
        this);
    preview_->setPreviewInputs(choices_);
    body->addWidget(preview_, 1);
    outer->addLayout(body, 1);

    auto* actions = new QFrame(this);
    actions->setObjectName(QStringLiteral("pdfExportActions"));
    actions->setStyleSheet(QStringLiteral("#pdfExportActions { border-top: 1px solid %1; }")
                               .arg(AppTheme::current().scheme.outlineVariant.name()));
    auto* actionsLayout = new QHBoxLayout(actions);
    actionsLayout->setContentsMargins(16, 16, 16, 16);
    auto* name = exportDialogLabel(args_.exportFileName, actions);
    name->setWordWrap(false);
    name->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::current().scheme.onSurfaceVariant.name()));
    name->setMinimumWidth(0);
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    actionsLayout->addWidget(name, 1);
    const QColor primary = AppTheme::current().scheme.primary;
    print_ = new QPushButton(glyphIcon(Glyph::print, 18, primary), texts.print(), actions);
    print_->setObjectName(QStringLiteral("pdfExportPrint"));
    share_ = new QPushButton(glyphIcon(Glyph::share, 18, AppTheme::current().scheme.onPrimary), texts.share(),
                             actions);
    share_->setObjectName(QStringLiteral("pdfExportShare"));
    share_->setDefault(true);
    share_->setProperty("filled", true);
    actionsLayout->addWidget(print_);
    actionsLayout->addSpacing(8);
    actionsLayout->addWidget(share_);
    outer->addWidget(actions);
    connect(print_, &QPushButton::clicked, this, [this] { print(); });
    connect(share_, &QPushButton::clicked, this, [this] { share(); });

    templatesWatcher_ = new state::Watcher(this);
    templatesWatcher_->watch(
        container_, documentTemplatesProvider()(DocumentTemplateType::quote),
        [this](const auto&) { rebuildOptions(); }, false);
    rebuildOptions();
    refreshActions();
}

PdfExportOptionsDialog::~PdfExportOptionsDialog() = default;

QCoro::Task<void> PdfExportOptionsDialog::show(QWidget* context, state::ProviderContainer& container,
                                               PdfExportDialogArgs args) {
    auto* dialog = new PdfExportOptionsDialog(container, std::move(args), context);
    co_await runDialog(dialog);
}

void PdfExportOptionsDialog::update(PdfExportChoices choices) {
    choices_ = std::move(choices);
    preview_->setPreviewInputs(choices_);
    rebuildOptions();
}

void PdfExportOptionsDialog::applyTemplate(const DocumentTemplate& documentTemplate) {
    const PdfExportChoices picked = PdfExportChoices::fromTemplate(documentTemplate, args_.hasDrawing);
    PdfExportChoices next = choices_;
    next.showDrawing = picked.showDrawing;
    next.showDimensions = picked.showDimensions;
    next.pricingMode = picked.pricingMode;
    next.showQuantities = picked.showQuantities;
    next.showSignature = picked.showSignature;
    next.documentTitle = picked.documentTitle;
    update(std::move(next));
}

void PdfExportOptionsDialog::refreshActions() {
    print_->setEnabled(bytes_.has_value());
    share_->setEnabled(bytes_.has_value());
}

void PdfExportOptionsDialog::print() {
    if (!bytes_) return;
    try {
        printPrebuiltPdf(*bytes_, args_.exportFileName);
    } catch (...) {
        SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
}

void PdfExportOptionsDialog::share() {
    if (bytes_) shareBytes(*bytes_);
}

QCoro::Task<void> PdfExportOptionsDialog::shareBytes(QByteArray bytes) {
    QPointer<PdfExportOptionsDialog> guard(this);
    const QString name = args_.exportFileName;
    std::exception_ptr failure;
    try {
        co_await FileDownloadHelper::deliverBytes(bytes, name, name);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && guard) SnackBarHelper::showError(guard, friendlyErrorMessage(failure));
}

QCoro::Task<void> PdfExportOptionsDialog::pickStarter() {
    QPointer<PdfExportOptionsDialog> guard(this);
    const std::optional<DocumentTemplate> picked =
        co_await showDocumentStarterSheet(this, DocumentTemplateType::quote);
    if (guard && picked) guard->applyTemplate(*picked);
}

void PdfExportOptionsDialog::addCheckRow(QVBoxLayout* layout, const QString& objectName, char16_t glyph,
                                         const QString& title, const QString& subtitle, bool value,
                                         bool enabled, std::function<void(bool)> onChange) {
    auto* row = new QWidget(options_);
    row->setObjectName(objectName);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    QColor iconColor = AppTheme::current().scheme.onSurface;
    if (!enabled) iconColor.setAlphaF(0.3);
    line->addWidget(exportDialogIcon(glyph, iconColor, row), 0, Qt::AlignTop);
    auto* words = new QVBoxLayout();
    words->setSpacing(2);
    words->addWidget(exportDialogLabel(title, row, 0, true));
    auto* detail = exportDialogLabel(subtitle, row);
    detail->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppTheme::current().scheme.onSurfaceVariant.name()));
    words->addWidget(detail);
    line->addLayout(words, 1);
    auto* check = new QCheckBox(row);
    check->setChecked(value);
    check->setEnabled(enabled);
    line->addWidget(check, 0, Qt::AlignVCenter);
    connect(check, &QCheckBox::toggled, this, [onChange = std::move(onChange)](bool on) { onChange(on); });
    layout->addWidget(row);
}

void PdfExportOptionsDialog::renderPresets(QVBoxLayout* layout) {
    const AppLocalizations& texts = uiTexts();
    layout->addWidget(exportDialogLabel(texts.pdfPresets(), options_, 0, true));
    const auto templates = container_.read(documentTemplatesProvider()(DocumentTemplateType::quote));
    if (templates.hasError() && !templates.hasValue()) {
        ErrorStateOptions failed;
        failed.message = friendlyErrorMessage(templates.error());
        failed.compact = true;
        failed.onRetry = [this] {
            container_.invalidate(documentTemplatesProvider()(DocumentTemplateType::quote));
        };
        layout->addWidget(new ErrorState(failed, options_));
    } else if (!templates.hasValue()) {
        auto* spinner = new QProgressBar(options_);
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedSize(24, 3);
        layout->addWidget(spinner);
    } else if (templates.value().isEmpty()) {
        auto* pick = new QPushButton(glyphIcon(Glyph::autoAwesome, 18, AppTheme::current().scheme.primary),
                                     texts.selectTemplate(), options_);
        pick->setObjectName(QStringLiteral("pdfExportSelectTemplate"));
        connect(pick, &QPushButton::clicked, this, [this] { pickStarter(); });
        layout->addWidget(pick, 0, Qt::AlignLeft);
    } else {
        auto* chips = new QWidget(options_);
        auto* flow = new QVBoxLayout(chips);
        flow->setContentsMargins(0, 0, 0, 0);
        flow->setSpacing(6);
        QHBoxLayout* line = nullptr;
        int inLine = 0;
        for (const DocumentTemplate& documentTemplate : templates.value()) {
            if (!line || inLine == 2) {
                line = new QHBoxLayout();
                line->setSpacing(6);
                flow->addLayout(line);
                inLine = 0;
            }
            auto* chip = new QToolButton(chips);
            chip->setObjectName(QStringLiteral("pdfPreset_") + documentTemplate.id);
            chip->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            chip->setIcon(
                glyphIcon(pdfPresetGroupGlyph(pdfPresetGroupOf(documentTemplate.settings.presetGroup)), 16,
                          AppTheme::current().scheme.onSurfaceVariant));
            chip->setText(documentTemplate.name);
            chip->setToolTip(describeDocumentTemplate(texts, documentTemplate));
            connect(chip, &QToolButton::clicked, this,
                    [this, documentTemplate] { applyTemplate(documentTemplate); });
            line->addWidget(chip);
            ++inLine;
        }
        if (line) line->addStretch();
        layout->addWidget(chips);
    }
    layout->addWidget(exportDialogDivider(options_));
}

void PdfExportOptionsDialog::rebuildOptions() {
    const AppLocalizations& texts = uiTexts();
    auto* layout = static_cast<QVBoxLayout*>(options_->layout());
    clearExportOptions(layout);
    renderPresets(layout);

    auto change = [this](auto setter) {
        return [this, setter](bool on) {
            PdfExportChoices next = choices_;
            setter(next, on);
            // Rebuilt after the click has been handled: the row that was clicked is among those replaced.
            QMetaObject::invokeMethod(
                this, [this, next] { update(next); }, Qt::QueuedConnection);
        };
    };
    addCheckRow(layout, QStringLiteral("pdfOptionDrawing"), Glyph::architecture, texts.pdfShowDrawing(),
                args_.hasDrawing ? texts.pdfShowDrawingDescription() : texts.noDrawingAvailable(),
                choices_.showDrawing, args_.hasDrawing,
                change([](PdfExportChoices& c, bool on) { c.showDrawing = on; }));
    if (args_.dimensionsOption && choices_.showDrawing)
        addCheckRow(layout, QStringLiteral("pdfOptionDimensions"), Glyph::straighten,
                    texts.pdfShowDimensions(), texts.pdfShowDimensionsDescription(), choices_.showDimensions,
                    args_.hasDrawing, change([](PdfExportChoices& c, bool on) { c.showDimensions = on; }));
    if (choices_.showDrawing)
        addCheckRow(layout, QStringLiteral("pdfOptionItemImage"), Glyph::texture, texts.pdfShowStoneImage(),
                    texts.pdfShowStoneImageDescription(), choices_.showStoneTexture, args_.hasDrawing,
                    change([](PdfExportChoices& c, bool on) { c.showStoneTexture = on; }));
    if (args_.attachmentsOption) {
        const QString subtitle = args_.hasAttachments
                                     ? QString::number(args_.attachmentCount) + QLatin1Char(' ') +
                                           texts.pdfIncludeAttachmentsDescription().toLower()
                                     : texts.noAttachments();
        addCheckRow(layout, QStringLiteral("pdfOptionAttachments"), Glyph::attachFile,
                    texts.pdfIncludeAttachments(), subtitle, choices_.includeAttachments,
                    args_.hasAttachments,
                    change([](PdfExportChoices& c, bool on) { c.includeAttachments = on; }));
    }
    layout->addWidget(exportDialogDivider(options_));

    if (args_.billToOption) {
        const QColor ink = AppTheme::current().scheme.onSurface;
        if (args_.canBillToAccount) {
            auto* heading = new QHBoxLayout();
            const bool account = choices_.billToType == QStringLiteral("account");
            heading->addWidget(exportDialogIcon(account ? Glyph::business : Glyph::person, ink, options_));
            heading->addWidget(exportDialogLabel(texts.elementBillTo() + QLatin1Char(':'), options_, 0, true),
                               1);
            layout->addLayout(heading);
            auto* segments = new QHBoxLayout();
            segments->setSpacing(0);
            auto* group = new QButtonGroup(options_);
            const std::pair<QString, std::pair<char16_t, QString>> sides[] = {
                {QStringLiteral("client"), {Glyph::person, args_.clientLabel}},
                {QStringLiteral("account"), {Glyph::business, args_.accountLabel}}};
            for (const auto& [value, look] : sides) {
                auto* segment = new QPushButton(glyphIcon(look.first, 16, ink), look.second, options_);
                segment->setObjectName(QStringLiteral("pdfBillTo_") + value);
                segment->setCheckable(true);
                segment->setChecked(choices_.billToType == value);
                group->addButton(segment);
                segments->addWidget(segment, 1);
                connect(segment, &QPushButton::clicked, this, [this, value] {
                    PdfExportChoices next = choices_;
                    next.billToType = value;
                    QMetaObject::invokeMethod(
                        this, [this, next] { update(next); }, Qt::QueuedConnection);
                });
            }
            layout->addLayout(segments);
            layout->addWidget(exportDialogDivider(options_));
        } else if (!args_.clientLabel.isEmpty()) {
            auto* line = new QHBoxLayout();
            line->addWidget(exportDialogIcon(Glyph::person, ink, options_), 0, Qt::AlignTop);
            auto* words = new QVBoxLayout();
            words->addWidget(exportDialogLabel(texts.elementBillTo(), options_, 0, true));
            words->addWidget(exportDialogLabel(args_.clientLabel, options_));
            line->addLayout(words, 1);
            layout->addLayout(line);
            layout->addWidget(exportDialogDivider(options_));
        }
    }

    layout->addWidget(exportDialogLabel(texts.pdfPricingMode(), options_, 0, true));
    const std::pair<QString, std::pair<QString, QString>> modes[] = {
        {QStringLiteral("detailed"), {texts.pdfPricingDetailed(), texts.pdfPricingDetailedDescription()}},
        {QStringLiteral("per_area"), {texts.pdfPricingPerArea(), texts.pdfPricingPerAreaDescription()}},
        {QStringLiteral("total_only"),
         {texts.pdfPricingTotalOnly(), texts.pdfPricingTotalOnlyDescription()}}};
    auto* radios = new QButtonGroup(options_);
    for (const auto& [value, words] : modes) {
        auto* row = new QWidget(options_);
        row->setObjectName(QStringLiteral("pdfPricing_") + value);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        auto* radio = new QRadioButton(row);
        radio->setChecked(choices_.pricingMode == value);
        radios->addButton(radio);
        line->addWidget(radio, 0, Qt::AlignTop);
        auto* column = new QVBoxLayout();
        column->setSpacing(2);
        auto* titleLine = new QHBoxLayout();
        titleLine->setSpacing(6);
        titleLine->addWidget(exportDialogLabel(words.first, row, 0, true));
        if (value == args_.settingsPricingMode) {
            auto* mark = exportDialogLabel(QLatin1Char('(') + texts.fontSizeDefault() + QLatin1Char(')'), row,
                                           8, true);
            mark->setObjectName(QStringLiteral("pdfPricingDefault"));
            mark->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::current().scheme.primary.name()));
            titleLine->addWidget(mark);
        }
        titleLine->addStretch();
        column->addLayout(titleLine);
        auto* detail = exportDialogLabel(words.second, row);
        detail->setStyleSheet(
            QStringLiteral("color: %1;").arg(AppTheme::current().scheme.onSurfaceVariant.name()));
        column->addWidget(detail);
        line->addLayout(column, 1);
        connect(radio, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on || choices_.pricingMode == value) return;
            PdfExportChoices next = choices_;
            next.pricingMode = value;
            QMetaObject::invokeMethod(
                this, [this, next] { update(next); }, Qt::QueuedConnection);
        });
        layout->addWidget(row);
    }
    addCheckRow(layout, QStringLiteral("pdfOptionQuantities"), Glyph::straighten, texts.pdfShowQuantities(),
                texts.pdfShowQuantitiesDescription(), choices_.showQuantities, true,
                change([](PdfExportChoices& c, bool on) { c.showQuantities = on; }));
    addCheckRow(layout, QStringLiteral("pdfOptionSignature"), Glyph::description, texts.pdfSignatureLine(),
                texts.pdfSignatureLineDescription(), choices_.showSignature, true,
                change([](PdfExportChoices& c, bool on) { c.showSignature = on; }));
    layout->addStretch();
}

}  // namespace hm
