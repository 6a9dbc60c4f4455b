#include "presentation/features/communication/compose_email_dialog.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/watcher.h"
#include "core/utils/validators.h"
#include "data/state/messaging/email_templates_state.h"
#include "presentation/common/dialogs/dialog_header.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/media/file_drop_zone.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/web/html_editor_widget.h"
#include "presentation/common/web/html_preview_widget.h"
#include "presentation/features/communication/compose_editor_pane.h"
#include "presentation/features/communication/compose_email_content.h"
#include "presentation/features/communication/email_cc_field.h"
#include "presentation/features/communication/removable_chip.h"
#include "presentation/features/communication/template_picker_row.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
QLabel* errorLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    styleLabel(label, TextRole::bodySmall, hmColors(parent)[u"danger"]);
    label->hide();
    return label;
}

QLineEdit* iconField(char16_t glyph, const QString& label, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setPlaceholderText(label);
    field->setAccessibleName(label);
    field->addAction(glyphIcon(glyph, 18, hmColors(parent)[u"muted"]), QLineEdit::LeadingPosition);
    return field;
}
}  // namespace

ComposeEmailDialog::ComposeEmailDialog(state::ProviderContainer& container, ComposeEmailRequest request,
                                       QWidget* parent)
    : QDialog(parent)
    , container_(container)
    , request_(std::move(request))
    , body_(request_.initialBody)
    , attachments_(request_.initialAttachments)
    , previewTimer_(new QTimer(this)) {
    setWindowTitle(uiText(&AppLocalizations::composeEmail, "Compose Email"));
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(kPreviewDelayMs);
    connect(previewTimer_, &QTimer::timeout, this,
            [this] { setPreview(compose_email::wrapHtml(wrapper_, body_)); });

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(12);
    column->addWidget(buildHeader());
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(16, 0, 16, 0);
    inner->setSpacing(10);
    inner->addWidget(new TemplatePickerRow(
        container_, compose_email::placeholderClientOf(request_.client ? &*request_.client : nullptr),
        [this](const WorkflowEmailTemplate& chosen, const QString& subject, const QString& body) {
            applyTemplate(chosen, subject, body);
        },
        content));
    inner->addWidget(buildFields());
    inner->addWidget(buildAttachmentsRow());
    panes_ = new QWidget(content);
    auto* paneRow = new QHBoxLayout(panes_);
    paneRow->setContentsMargins(0, 0, 0, 0);
    paneRow->setSpacing(16);
    editorPane_ = new ComposeEditorPane(
        body_, [this](const QString& html) { bodyChanged(html); }, panes_);
    paneRow->addWidget(editorPane_, 3);
    previewPane_ = buildPreviewPane();
    paneRow->addWidget(previewPane_, 2);
    inner->addWidget(panes_, 1);
    inner->addWidget(buildButtons());
    column->addLayout(inner, 1);

    FileDropZoneOptions drop;
    drop.label = uiText(&AppLocalizations::attachFiles, "Attach files");
    drop.onFilesDropped = [this](const QList<DroppedFile>& files) {
        if (!sending_ && !uploading_) handleDroppedFiles(files);
    };
    auto* zone = new FileDropZone(content, std::move(drop), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(zone);

    if (QWidget* window = parent ? parent->window() : nullptr) {
        const int width = std::min(window->width() - 32, 1500);
        resize(std::max(width, 360), int(window->height() * 0.95) - 16);
    } else {
        resize(1100, 760);
    }

    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, emailWrapperProvider, [this](const auto& value) {
        if (value.hasValue() && !value.hasError()) receiveWrapper(value.value());
    });
    layoutPanes();
}

ComposeEmailDialog::~ComposeEmailDialog() {
    previewTimer_->stop();
}

QWidget* ComposeEmailDialog::buildHeader() {
    toggle_ = new QToolButton;
    toggle_->setAutoRaise(true);
    connect(toggle_, &QToolButton::clicked, this, [this] {
        previewToggled_ = !previewToggled_;
        layoutPanes();
    });
    DialogHeaderOptions options;
    options.title = uiText(&AppLocalizations::composeEmail, "Compose Email");
    options.icon = Glyph::emailOutline;
    options.onClose = [this] { reject(); };
    options.trailing = toggle_;
    return new DialogHeader(std::move(options));
}

QWidget* ComposeEmailDialog::buildFields() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    recipient_ = iconField(Glyph::personOutline, uiText(&AppLocalizations::recipientLabel, "Recipient"), box);
    recipient_->setObjectName(QStringLiteral("recipientField"));
    recipient_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    recipient_->setText(request_.recipient.value_or(QString()));
    connect(recipient_, &QLineEdit::textEdited, this, [this] { validateRecipient(); });
    recipientError_ = errorLabel(box);
    column->addWidget(recipient_);
    column->addWidget(recipientError_);

    ccField_ = new EmailCcField(
        cc_, [this](const QStringList& next) { setCc(next); }, {}, box);
    column->addWidget(ccField_);

    subject_ = iconField(Glyph::labelOutline, uiText(&AppLocalizations::poSubject, "Subject"), box);
    subject_->setObjectName(QStringLiteral("subjectField"));
    subject_->setText(request_.subject.value_or(QString()));
    templateMark_ = subject_->addAction(glyphIcon(Glyph::autoAwesome, 18, hmColors(box)[u"primary"]),
                                        QLineEdit::TrailingPosition);
    templateMark_->setVisible(false);
    subjectError_ = errorLabel(box);
    column->addSpacing(6);
    column->addWidget(subject_);
    column->addWidget(subjectError_);
    return box;
}

QWidget* ComposeEmailDialog::buildAttachmentsRow() {
    auto* row = new QWidget;
    auto* wrap = new WrapLayout(row, 8, 6);
    wrap->setContentsMargins(0, 0, 0, 0);
    wrap->setPacked(true);  // the chips follow the button they belong to
    attach_ = new QPushButton(glyphIcon(Glyph::attachFile, 18, hmColors(row)[u"primary"]),
                              uiText(&AppLocalizations::attachFiles, "Attach files"), row);
    attach_->setObjectName(QStringLiteral("attachFiles"));
    connect(attach_, &QPushButton::clicked, this, [this] { pickAttachments(); });
    chips_ = row;
    rebuildChips();
    return row;
}

void ComposeEmailDialog::rebuildChips() {
    QLayout* wrap = chips_->layout();
    // The attach button stays first; only the chips after it are rebuilt.
    while (wrap->count() > 1) {
        QLayoutItem* item = wrap->takeAt(1);
        if (QWidget* chip = item->widget()) {
            chip->hide();
            chip->deleteLater();
        }
        delete item;
    }
    if (wrap->count() == 0) wrap->addWidget(attach_);
    for (const ProjectFile& file : attachments_) {
        QString label = file.name;
        if (file.humanSize && !file.humanSize->isEmpty()) label += QStringLiteral(" · ") + *file.humanSize;
        std::function<void()> remove;
        if (!sending_) {
            const QString id = file.id;
            remove = [this, id] {
                attachments_.removeIf([&id](const ProjectFile& entry) { return entry.id == id; });
                rebuildChips();
            };
        }
        wrap->addWidget(new RemovableChip(label, Glyph::insertDriveFile, std::move(remove), chips_));
    }
}

QWidget* ComposeEmailDialog::buildPreviewPane() {
    auto* pane = new QWidget;
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* heading = new QHBoxLayout;
    auto* eye = new QLabel(pane);
    eye->setPixmap(glyphPixmap(Glyph::visibility, 18, hmColors(pane)[u"muted"]));
    heading->addWidget(eye);
    auto* title = new QLabel(uiText(&AppLocalizations::preview, "Preview"), pane);
    styleLabel(title, TextRole::labelLarge, hmColors(pane)[u"muted"]);
    heading->addWidget(title, 1);
    column->addLayout(heading);
    preview_ = new HtmlPreviewWidget(pane);
    preview_->setObjectName(QStringLiteral("composePreview"));
    preview_->setStyleSheet(QStringLiteral("#composePreview { background: #ffffff; border-radius: 8px; }"));
    column->addWidget(preview_, 1);
    return pane;
}

QWidget* ComposeEmailDialog::buildButtons() {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch(1);
    cancel_ = new QPushButton(uiText(&AppLocalizations::cancel, "Cancel"), row);
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    send_ = new QPushButton(glyphIcon(Glyph::send, 18, Qt::white),
                            uiText(&AppLocalizations::sendEmail, "Send email"), row);
    send_->setObjectName(QStringLiteral("sendEmail"));
    send_->setDefault(true);
    connect(send_, &QPushButton::clicked, this, [this] { send(); });
    line->addWidget(cancel_);
    line->addWidget(send_);
    return row;
}

void ComposeEmailDialog::receiveWrapper(const QString& wrapper) {
    if (wrapper.isEmpty() || (wrapper_ && *wrapper_ == wrapper)) return;
    wrapper_ = wrapper;
    editorPane_->setStrips(compose_email::brandingHtml(wrapper_, true),
                           compose_email::brandingHtml(wrapper_, false));
    QTimer::singleShot(0, this, [this] { setPreview(compose_email::wrapHtml(wrapper_, body_)); });
}

void ComposeEmailDialog::setPreview(const QString& html) {
    previewHtml_ = html;
    preview_->setHtml(html);
}

void ComposeEmailDialog::bodyChanged(const QString& html) {
    body_ = html;
    previewTimer_->start();
}

void ComposeEmailDialog::applyTemplate(const WorkflowEmailTemplate& chosen, const QString& subject,
                                       const QString& body) {
    templateMark_->setToolTip(chosen.name);
    templateMark_->setVisible(true);
    subject_->setText(subject);
    body_ = body;
    previewTimer_->stop();
    setPreview(compose_email::wrapHtml(wrapper_, body_));
    QTimer::singleShot(0, this, [this] {
        if (editorPane_->isVisible()) editorPane_->editor()->setHtml(body_);
    });
}

void ComposeEmailDialog::setCc(QStringList cc) {
    cc_ = std::move(cc);
    ccField_->setAddresses(cc_);
}

void ComposeEmailDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutPanes();
}

void ComposeEmailDialog::layoutPanes() {
    wide_ = panes_->width() >= kWideContent || width() - 32 >= kWideContent;
    toggle_->setVisible(!wide_);
    const bool showPreview = !wide_ && previewToggled_;
    toggle_->setIcon(glyphIcon(showPreview ? Glyph::edit : Glyph::visibility, 20, hmColors(this)[u"ink"]));
    toggle_->setToolTip(showPreview ? uiText(&AppLocalizations::edit, "Edit")
                                    : uiText(&AppLocalizations::preview, "Preview"));
    editorPane_->setVisible(wide_ || !showPreview);
    previewPane_->setVisible(wide_ || showPreview);
}

void ComposeEmailDialog::setSending(bool sending) {
    sending_ = sending;
    send_->setEnabled(!sending);
    cancel_->setEnabled(!sending);
    attach_->setEnabled(!sending && !uploading_);
    send_->setIcon(sending ? QIcon() : glyphIcon(Glyph::send, 18, Qt::white));
    send_->setText(sending ? QStringLiteral("…  ") + uiText(&AppLocalizations::sendEmail, "Send email")
                           : uiText(&AppLocalizations::sendEmail, "Send email"));
    rebuildChips();
}

bool ComposeEmailDialog::validateRecipient() {
    const auto check = Validators::email(CoreTextsOf(uiTexts()), true);
    const std::optional<QString> error = check(recipient_->text());
    recipientError_->setText(error.value_or(QString()));
    recipientError_->setVisible(error.has_value());
    return !error;
}

bool ComposeEmailDialog::validateSubject() {
    const bool ok = !subject_->text().trimmed().isEmpty();
    subjectError_->setText(uiText(&AppLocalizations::subjectRequired, "Subject is required"));
    subjectError_->setVisible(!ok);
    return ok;
}

}  // namespace hm
