#include "presentation/features/calendar/widgets/activity_internal_notes_card.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/utils/contact_links.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/activity_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/desktop_image_picker.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/notes/note_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_holders.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QString internalNoteDay(const DateTime& when) {
    // The stored moment on the device's clock, day/month/year without leading zeros.
    const QDate day = when.toQDateTime().toLocalTime().date();
    return QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year());
}

void clearInternalNoteRows(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
}

}  // namespace

ActivityInternalNotesCard::ActivityInternalNotesCard(state::ProviderContainer& container, QString activityId,
                                                     QWidget* parent)
    : QFrame(parent), container_(container), activityId_(std::move(activityId)) {
    setObjectName(QStringLiteral("activityInternalNotesCard"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* listBox = new QWidget(body);
    list_ = new QVBoxLayout(listBox);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(10);
    column->addWidget(listBox);
    auto* rule = new QFrame(body);
    rule->setFrameShape(QFrame::HLine);
    column->addWidget(rule);
    composer_ = new QPlainTextEdit(body);
    composer_->setObjectName(QStringLiteral("internalNoteComposer"));
    composer_->setPlaceholderText(uiText(&L::internalNotePlaceholder, "Write an internal note..."));
    composer_->setFixedHeight(composer_->fontMetrics().lineSpacing() * 3 + 16);
    composer_->setTabChangesFocus(true);
    column->addWidget(composer_);
    chips_ = new QWidget(body);
    new WrapLayout(chips_, 6, 6);
    column->addWidget(chips_);
    auto* row = new QHBoxLayout;
    photo_ = new QPushButton(glyphIcon(Glyph::photo, 18, hmColors(this)[u"primary"]), QString(), body);
    photo_->setProperty("hmVariant", QStringLiteral("icon"));
    photo_->setToolTip(uiText(&L::attachPhoto, "Attach photo"));
    send_ = new QPushButton(glyphIcon(Glyph::check, 16, Qt::white),
                            uiText(&L::addInternalNote, "Add internal note"), body);
    send_->setObjectName(QStringLiteral("internalNoteSend"));
    row->addWidget(photo_);
    row->addStretch(1);
    row->addWidget(send_);
    column->addLayout(row);
    connect(send_, &QPushButton::clicked, this, [this] { submit(); });
    connect(photo_, &QPushButton::clicked, this, [this] {
        [](QPointer<ActivityInternalNotesCard> self) -> QCoro::Task<> {
            auto pick = appImagePickerService().pickMultipleImages(20);
            std::vector<PickedImage> picked = co_await std::move(pick);
            if (!self) co_return;
            for (PickedImage& image : picked)
                self->addPending(InternalNoteAttachment{image.bytes, QFileInfo(image.name).fileName()});
        }(this);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SectionCard(
        SectionCardOptions{.title = uiText(&L::internalNotes, "Internal Notes"), .icon = Glyph::lockOutline},
        body));
    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, activityInternalNotesProvider(activityId_),
                   [this](const auto&) { showNotes(); });
    refreshPending();
}

void ActivityInternalNotesCard::showNotes() {
    clearInternalNoteRows(list_);
    const auto value = container_.read(activityInternalNotesProvider(activityId_));
    if (!value.hasValue()) {
        if (value.hasError() && !value.isLoading()) {
            auto* failed = new QLabel(uiText(&L::errorOccurred, "An error occurred"));
            list_->addWidget(failed);
        } else {
            list_->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
        }
        return;
    }
    if (value.value().isEmpty()) {
        auto* none = new QLabel(uiText(&L::noInternalNotesYet, "No internal notes yet."));
        styleLabel(none, TextRole::bodyMedium, hmColors(this)[u"muted"]);
        list_->addWidget(none);
        return;
    }
    for (const ActivityInternalNote& note : value.value()) {
        auto* entry = new QWidget;
        entry->setObjectName(QStringLiteral("internalNoteEntry"));
        auto* column = new QVBoxLayout(entry);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        auto* head = new QHBoxLayout;
        auto* author =
            new QLabel(note.authorName.value_or(uiText(&L::migratedNoteAuthor, "Previous note")), entry);
        author->setTextFormat(Qt::PlainText);
        styleLabel(author, TextRole::bodyMedium, {}, 600);
        head->addWidget(author, 1);
        if (note.createdAt) {
            auto* when = new QLabel(internalNoteDay(*note.createdAt), entry);
            styleLabel(when, TextRole::bodySmall, hmColors(this)[u"muted"]);
            head->addWidget(when);
        }
        const QString text = note.body.value_or(QString());
        if (!text.trimmed().isEmpty()) {
            auto* copy = new QToolButton(entry);
            copy->setIcon(glyphIcon(Glyph::contentCopy, 14, hmColors(this)[u"muted"]));
            copy->setToolTip(uiText(&L::copy, "Copy"));
            copy->setAutoRaise(true);
            connect(copy, &QToolButton::clicked, this, [entry, text] { ClipboardHelper::copy(entry, text); });
            head->addWidget(copy);
        }
        if (note.canDelete) {
            auto* remove = new QToolButton(entry);
            remove->setObjectName(QStringLiteral("internalNoteDelete"));
            remove->setIcon(glyphIcon(Glyph::deleteOutline, 14, hmColors(this)[u"danger"]));
            remove->setAutoRaise(true);
            const QString id = note.id;
            connect(remove, &QToolButton::clicked, this, [this, id] { confirmDelete(id); });
            head->addWidget(remove);
        }
        column->addLayout(head);
        if (!text.trimmed().isEmpty()) column->addWidget(new NoteText(text, std::nullopt, entry));
        for (const ActivityInternalNoteAttachment& attachment : note.attachments) {
            auto* open = new QPushButton(glyphIcon(attachment.isImage ? Glyph::photo : Glyph::insertDriveFile,
                                                   16, hmColors(this)[u"primary"]),
                                         attachment.originalName, entry);
            open->setProperty("hmVariant", QStringLiteral("text"));
            const QUrl url(attachment.url.value_or(QString()));
            // Addresses from the server open only as web links.
            open->setEnabled(url.scheme() == u"https" || url.scheme() == u"http");
            connect(open, &QPushButton::clicked, this, [url] { contact_links::launchWebUri(url); });
            column->addWidget(open, 0, Qt::AlignLeft);
        }
        list_->addWidget(entry);
    }
}

void ActivityInternalNotesCard::addPending(InternalNoteAttachment attachment) {
    pending_.push_back(std::move(attachment));
    refreshPending();
}

void ActivityInternalNotesCard::refreshPending() {
    clearInternalNoteRows(chips_->layout());
    chips_->setVisible(!pending_.empty());
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        auto* chip = new QPushButton(glyphIcon(Glyph::close, 12, hmColors(this)[u"muted"]),
                                     pending_[i].filename, chips_);
        chip->setProperty("hmVariant", QStringLiteral("chip"));
        connect(chip, &QPushButton::clicked, this, [this, i] {
            if (saving_ || i >= pending_.size()) return;
            pending_.erase(pending_.begin() + qsizetype(i));
            refreshPending();
        });
        chips_->layout()->addWidget(chip);
    }
}

QCoro::Task<> ActivityInternalNotesCard::submit() {
    const QString text = composer_->toPlainText().trimmed();
    if (saving_ || (text.isEmpty() && pending_.empty())) co_return;
    QPointer<ActivityInternalNotesCard> self(this);
    saving_ = true;
    send_->setEnabled(false);
    photo_->setEnabled(false);
    auto call = createInternalNote(container_, activityId_,
                                   text.isEmpty() ? std::nullopt : std::optional(text), pending_);
    const ApiActionResult result = co_await std::move(call);
    if (!self) co_return;
    saving_ = false;
    send_->setEnabled(true);
    photo_->setEnabled(true);
    if (!result.success()) {
        SnackBarHelper::showError(this, uiText(&L::errorOccurred, "An error occurred"));
        co_return;  // the text and the photos stay for another try
    }
    composer_->clear();
    pending_.clear();
    refreshPending();
}

QCoro::Task<> ActivityInternalNotesCard::confirmDelete(QString noteId) {
    QPointer<ActivityInternalNotesCard> self(this);
    auto ask = ConfirmationDialog::showDelete(
        this, uiText(&L::deleteNoteTitle, "Delete note"),
        uiText(&L::deleteNoteMessage, "Are you sure you want to delete this note?"));
    const std::optional<bool> yes = co_await std::move(ask);
    if (!yes.value_or(false) || !self) co_return;
    auto call = deleteInternalNote(container_, activityId_, noteId);
    const ApiActionResult result = co_await std::move(call);
    if (self && !result.success())
        SnackBarHelper::showError(self, uiText(&L::errorOccurred, "An error occurred"));
}

}  // namespace hm
