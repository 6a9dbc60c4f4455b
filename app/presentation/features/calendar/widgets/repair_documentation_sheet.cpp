#include "presentation/features/calendar/widgets/repair_documentation_sheet.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/time/clock.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/desktop_image_picker.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/features/calendar/widgets/picked_photo_strip.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QString repairFailureText(const ApiActionResult& result, const char* fallback) {
    return result.error() ? friendlyErrorMessage(result.error()) : QString::fromLatin1(fallback);
}

}  // namespace

QString repairNoteText(const QString& notes, const QDate& day) {
    return QStringLiteral("\u2014 ") + uiText(&L::repair, "Repair") + QStringLiteral(" (") +
           day.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(") \u2014\n") + notes;
}

RepairDocumentationSheet::RepairDocumentationSheet(state::ProviderContainer& container,
                                                   ScheduledActivity activity, AppBottomSheet* sheet,
                                                   QWidget* parent)
    : QWidget(parent), container_(container), activity_(std::move(activity)), sheet_(sheet) {
    setObjectName(QStringLiteral("repairDocumentationSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(10);
    auto* title = new QLabel(uiText(&L::repairDocumentationPrompt, "Document the repair result."), this);
    styleLabel(title, TextRole::titleMedium);
    column->addWidget(title);
    auto* photoRow = new QHBoxLayout;
    photoButton_ = new QPushButton(glyphIcon(Glyph::cameraAlt, 18, hmColors(this)[u"primary"]),
                                   uiText(&L::attachPhotos, "Attach photos"), this);
    photoButton_->setObjectName(QStringLiteral("repairPhotosButton"));
    photoButton_->setProperty("hmVariant", QStringLiteral("text"));
    photoCount_ = new QLabel(this);
    photoRow->addWidget(photoButton_);
    photoRow->addWidget(photoCount_);
    photoRow->addStretch(1);
    column->addLayout(photoRow);
    connect(photoButton_, &QPushButton::clicked, this, [this]() -> void {
        [](QPointer<RepairDocumentationSheet> self) -> QCoro::Task<> {
            auto pick = appImagePickerService().pickMultipleImages(10);
            std::vector<PickedImage> picked = co_await std::move(pick);
            if (self && !picked.empty()) self->addPhotos(std::move(picked));
        }(this);
    });
    strip_ = new PickedPhotoStrip(this);
    column->addWidget(strip_);
    connect(strip_, &PickedPhotoStrip::changed, this,
            [this] { photoCount_->setText(photoCount() == 0 ? QString() : QString::number(photoCount())); });
    connect(strip_, &PickedPhotoStrip::removed, this, [this](int index) {
        if (std::size_t(index) < photosSent_) --photosSent_;
    });
    notes_ = new QPlainTextEdit(this);
    notes_->setObjectName(QStringLiteral("repairNotesField"));
    notes_->setPlaceholderText(uiText(&L::repairNotes, "Repair notes"));
    notes_->setFixedHeight(notes_->fontMetrics().lineSpacing() * 3 + 16);
    notes_->setTabChangesFocus(true);
    column->addWidget(notes_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancelButton_ = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    cancelButton_->setProperty("hmVariant", QStringLiteral("text"));
    confirmButton_ =
        new QPushButton(glyphIcon(Glyph::check, 16, Qt::white), uiText(&L::confirm, "Confirm"), this);
    confirmButton_->setObjectName(QStringLiteral("repairConfirmButton"));
    buttons->addWidget(cancelButton_);
    buttons->addWidget(confirmButton_);
    column->addLayout(buttons);
    column->addStretch(1);
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        if (sheet_ && !saving_) sheet_->finish(QVariant(false));
    });
    connect(confirmButton_, &QPushButton::clicked, this, [this] { save(); });
}

void RepairDocumentationSheet::addPhotos(std::vector<PickedImage> photos) {
    strip_->add(std::move(photos));
}

std::size_t RepairDocumentationSheet::photoCount() const {
    return strip_->photos().size();
}

void RepairDocumentationSheet::setSaving(bool on) {
    saving_ = on;
    photoButton_->setEnabled(!on);
    cancelButton_->setEnabled(!on);
    confirmButton_->setEnabled(!on);
    confirmButton_->setText(on ? QStringLiteral("\u2026") : uiText(&L::confirm, "Confirm"));
    strip_->setLocked(on);
}

QCoro::Task<> RepairDocumentationSheet::save() {
    if (saving_) co_return;
    QPointer<RepairDocumentationSheet> self(this);
    setSaving(true);
    std::optional<QString> failure;
    while (photosSent_ < strip_->photos().size()) {
        const PickedImage photo = strip_->photos()[photosSent_];
        auto upload = uploadActivityPhoto(container_, activity_.id, photo.bytes,
                                          QFileInfo(photo.name).fileName(), QStringLiteral("after"));
        const ApiActionResult result = co_await std::move(upload);
        if (!self) co_return;
        if (!result.success()) {
            failure = repairFailureText(result, "upload failed");
            break;
        }
        ++photosSent_;
    }
    const QString notes = notes_->toPlainText().trimmed();
    if (!failure && !notes.isEmpty() && !noteSent_) {
        const QDate today = Clock::instance().now().toLocalTime().date();
        auto note = createInternalNote(container_, activity_.id, repairNoteText(notes, today));
        const ApiActionResult result = co_await std::move(note);
        if (!self) co_return;
        if (result.success())
            noteSent_ = true;
        else
            failure = repairFailureText(result, "notes update failed");
    }
    setSaving(false);
    if (failure) {
        SnackBarHelper::showError(this, *failure);
        co_return;
    }
    if (sheet_) sheet_->finish(QVariant(true));
}

QCoro::Task<> showRepairDocumentationSheet(QWidget* view, state::ProviderContainer& container,
                                           ScheduledActivity activity) {
    state::ProviderContainer* store = &container;
    AppBottomSheet::Builder builder = [store, activity](AppBottomSheet* sheet) -> QWidget* {
        return new RepairDocumentationSheet(*store, activity, sheet);
    };
    auto shown = AppBottomSheet::show(view, std::move(builder), 0.7, false);
    co_await std::move(shown);
}

}  // namespace hm
