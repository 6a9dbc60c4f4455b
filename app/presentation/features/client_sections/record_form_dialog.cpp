#include "presentation/features/client_sections/record_form_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "presentation/common/dialogs/dialog_actions.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

RecordFormDialog::RecordFormDialog(const QString& title, QWidget* parent) : QDialog(parent) {
    setWindowTitle(title);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(24, 24, 24, 20);
    column_->setSpacing(16);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("RecordFormDialogTitle"));
    styleLabel(heading, TextRole::titleLarge);
    column_->addWidget(heading);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column_->addWidget(scroll_, 1);
    rebuildActions();
}

int RecordFormDialog::referenceWidth() const {
    if (const QWidget* opener = parentWidget()) return opener->window()->width();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry().width();
    return 1024;
}

void RecordFormDialog::setBody(QWidget* body, int width) {
    body->setMinimumWidth(width);
    scroll_->setWidget(body);
    scroll_->setMinimumWidth(width + 4);
    // The dialog grows with its fields and scrolls once it would pass 85 % of the window.
    const QWidget* opener = parentWidget();
    const int height = opener ? opener->window()->height()
                              : (QGuiApplication::primaryScreen()
                                     ? QGuiApplication::primaryScreen()->availableGeometry().height()
                                     : 800);
    scroll_->setMinimumHeight(qMax(160, qMin(body->sizeHint().height(), int(height * 0.85) - 140)));
}

void RecordFormDialog::setSaving(bool saving) {
    saving_ = saving;
    rebuildActions();
}

void RecordFormDialog::rebuildActions() {
    QList<DialogAction> actions;
    DialogAction cancel;
    cancel.label = uiText(&AppLocalizations::cancel, "Cancel");
    cancel.enabled = !saving_;
    cancel.onPressed = [this] { reject(); };
    DialogAction save;
    save.label = uiText(&AppLocalizations::save, "Save");
    save.primary = true;
    save.busy = saving_;
    save.enabled = !saving_;
    save.onPressed = [this] {
        if (!saving_) onSave();
    };
    actions << cancel << save;
    auto* row = new DialogActions(actions, referenceWidth(), this);
    if (actions_) {
        column_->replaceWidget(actions_, row);
        // The old row leaves at once: left on screen until its deletion, its buttons would still take clicks.
        actions_->hide();
        actions_->deleteLater();
    } else {
        column_->addWidget(row);
    }
    actions_ = row;
}

}  // namespace hm
