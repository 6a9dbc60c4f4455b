#include "presentation/features/time_clock/punch_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"

namespace hm {

PunchButton::PunchButton(const QString& text, char16_t glyph, const QColor& color, bool filled, int fontSize,
                         QWidget* parent)
    : QPushButton(parent), text_(text) {
    setMinimumHeight(56);
    setAccessibleName(text);
    stylePunchButton(this, color, filled);
    const QColor ink = filled ? QColor(Qt::white) : color;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 4, 16, 4);
    row->setSpacing(10);
    row->addStretch(1);
    icon_ = new QLabel(this);
    icon_->setPixmap(glyphPixmap(glyph, 22, ink));
    row->addWidget(icon_);
    spinner_ = new AppLoader(20, ink, QString(), this);
    spinner_->hide();
    row->addWidget(spinner_);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    title_ = new QLabel(text, this);
    title_->setStyleSheet(
        QStringLiteral("color: %1; font-size: %2px; font-weight: 600; background: transparent;")
            .arg(ink.name())
            .arg(fontSize));
    texts->addWidget(title_);
    clock_ = new QLabel(this);
    clock_->setStyleSheet(
        QStringLiteral("color: %1; font-size: %2px; font-weight: 300; background: transparent;")
            .arg(ink.name())
            .arg(fontSize - 6));
    texts->addWidget(clock_);
    row->addLayout(texts);
    row->addStretch(1);
    for (QLabel* label : findChildren<QLabel*>()) label->setAttribute(Qt::WA_TransparentForMouseEvents);
    spinner_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PunchButton::setClock(const QString& clock) {
    if (clock_->text() != clock) clock_->setText(clock);
}

void PunchButton::setBusy(bool busy) {
    title_->setText(busy ? uiTexts().processing() : text_);
    clock_->setVisible(!busy);
    icon_->setVisible(!busy);
    spinner_->setVisible(busy);
}

QString PunchButton::actionText() const {
    return title_->text();
}

QString PunchButton::clockText() const {
    return clock_->text();
}

}  // namespace hm
