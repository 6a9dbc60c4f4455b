#include "presentation/features/time_clock_reminders/reminder_choice_prompts.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

const QColor kOrange = QColor::fromRgba(0xFFFF9800);

}  // namespace

QDialog* createDelayInputDialog(QWidget* context) {
    const AppLocalizations& texts = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QStringLiteral("delayInputDialog"));
    dialog->setWindowTitle(texts.goingToBeLate());
    dialog->setMinimumWidth(320);
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(12);
    auto* circle = new QLabel(dialog);
    circle->setFixedSize(56, 56);
    circle->setAlignment(Qt::AlignCenter);
    circle->setPixmap(glyphPixmap(Glyph::scheduleSend, 28, kOrange));
    circle->setStyleSheet(QStringLiteral("background: %1; border-radius: 28px;")
                              .arg(AppColors::css(AppColors::withAlpha(kOrange, 0.15))));
    column->addWidget(circle, 0, Qt::AlignHCenter);
    auto* title = new QLabel(texts.goingToBeLate(), dialog);
    title->setAlignment(Qt::AlignCenter);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    column->addWidget(title);
    auto* question = new QLabel(texts.howManyMinutesLate(), dialog);
    question->setAlignment(Qt::AlignCenter);
    question->setWordWrap(true);
    styleLabel(question, TextRole::bodyMedium, scheme.onSurfaceVariant);
    column->addWidget(question);
    auto* chips = new QWidget(dialog);
    auto* wrap = new WrapLayout(chips, 8, 8);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (const int minutes : {15, 30, 60, 90}) {
        auto* chip = new QPushButton(texts.minutesLateOption(minutes), chips);
        chip->setObjectName(QStringLiteral("delayChip%1").arg(minutes));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                                           " border-radius: 8px; padding: 6px 14px; }")
                                .arg(scheme.surfaceContainerHighest.name(), scheme.onSurface.name(),
                                     scheme.outlineVariant.name()));
        QObject::connect(chip, &QPushButton::clicked, dialog, [dialog, minutes] {
            dialog->setProperty("minutes", minutes);
            dialog->accept();
        });
        wrap->addWidget(chip);
    }
    column->addWidget(chips);
    auto* cancel = new QPushButton(texts.cancel(), dialog);
    cancel->setObjectName(QStringLiteral("delayCancel"));
    cancel->setFlat(true);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    column->addWidget(cancel, 0, Qt::AlignRight);
    return dialog;
}

QCoro::Task<std::optional<std::chrono::minutes>> showDelayInputDialog(QWidget* context) {
    QDialog* dialog = createDelayInputDialog(context);
    QPointer<QDialog> guard(dialog);
    const int code = co_await runDialog(dialog);
    if (code != QDialog::Accepted || !guard) co_return std::nullopt;
    co_return std::chrono::minutes(guard->property("minutes").toInt());
}

QCoro::Task<std::optional<std::chrono::minutes>> showSnoozeBottomSheet(QWidget* context) {
    auto builder = [](AppBottomSheet* sheet) -> QWidget* {
        const AppLocalizations& texts = uiTexts();
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 16);
        column->addWidget(AppBottomSheet::dragHandle(content), 0, Qt::AlignHCenter);
        auto* heading = new QLabel(texts.snoozeFor(), content);
        heading->setContentsMargins(20, 4, 20, 8);
        styleLabel(heading, TextRole::titleMedium, {}, QFont::DemiBold);
        column->addWidget(heading);
        QPointer<AppBottomSheet> guard(sheet);
        const struct {
            QString label;
            int minutes;
            QColor color;
        } rows[] = {{texts.snooze10Min(), 10, QColor(0x1E, 0x88, 0xE5)},
                    {texts.snooze15Min(), 15, kOrange},
                    {texts.snooze30Min(), 30, QColor(0xE5, 0x39, 0x35)}};
        for (const auto& row : rows) {
            auto* button = new QPushButton(glyphIcon(Glyph::timer, 22, row.color), row.label, content);
            button->setObjectName(QStringLiteral("snooze%1").arg(row.minutes));
            button->setCursor(Qt::PointingHandCursor);
            button->setStyleSheet(
                QStringLiteral("QPushButton { text-align: left; border: none; padding: 12px 20px;"
                               " font-size: 15px; } QPushButton:hover { background: #0F000000; }"));
            const int minutes = row.minutes;
            QObject::connect(button, &QPushButton::clicked, content, [guard, minutes] {
                if (guard) guard->finish(minutes);
            });
            column->addWidget(button);
        }
        return content;
    };
    const std::optional<QVariant> choice = co_await AppBottomSheet::showSimple(context, builder);
    if (!choice) co_return std::nullopt;
    co_return std::chrono::minutes(choice->toInt());
}

}  // namespace hm
