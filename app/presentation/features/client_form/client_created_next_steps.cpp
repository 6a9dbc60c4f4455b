#include "presentation/features/client_form/client_created_next_steps.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_form/client_form_texts.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kAddTask = 0xf23a;

QPushButton* textButton(const QString& text, const QString& objectName, const QColor& color) {
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: none; font-weight: 600; padding: 8px; }")
            .arg(color.name()));
    return button;
}

}  // namespace

ClientCreatedNextSteps::ClientCreatedNextSteps(std::function<void(const QString&)> onChoice, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ClientCreatedNextSteps"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* project =
        new QPushButton(glyphIcon(kAddTask, 20, scheme.onPrimary),
                        uiText(&AppLocalizations::createProjectForClient, "Create a job for this client"));
    project->setObjectName(QStringLiteral("NextStepProject"));
    project->setFixedHeight(56);
    project->setCursor(Qt::PointingHandCursor);
    project->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 12px; font-weight: 600; }")
            .arg(scheme.primary.name(), scheme.onPrimary.name()));
    connect(project, &QPushButton::clicked, this, [onChoice] { onChoice(QStringLiteral("project")); });
    column->addWidget(project);
    auto* row = new QHBoxLayout;
    auto* detail =
        textButton(ClientFormTexts::viewClientShort(), QStringLiteral("NextStepDetail"), scheme.primary);
    auto* list =
        textButton(ClientFormTexts::allClientsShort(), QStringLiteral("NextStepList"), scheme.primary);
    connect(detail, &QPushButton::clicked, this, [onChoice] { onChoice(QStringLiteral("detail")); });
    connect(list, &QPushButton::clicked, this, [onChoice] { onChoice(QStringLiteral("list")); });
    row->addWidget(detail, 1);
    row->addWidget(list, 1);
    column->addLayout(row);
}

QCoro::Task<std::optional<QString>> ClientCreatedNextSteps::ask(QWidget* context) {
    auto* dialog = new QDialog(context);
    dialog->setObjectName(QStringLiteral("ClientCreatedDialog"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);
    auto* icon = new QLabel;
    icon->setPixmap(glyphIcon(Glyph::checkCircleOutline, 56, scheme.primary).pixmap(56, 56));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = new QLabel(
        uiText(&AppLocalizations::clientCreatedWhatsNext, "Client created! What would you like to do next?"));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignCenter);
    styleLabel(title, TextRole::titleMedium, scheme.onSurface, 600);
    column->addWidget(title);
    auto choice = std::make_shared<std::optional<QString>>();
    column->addWidget(new ClientCreatedNextSteps([dialog, choice](const QString& value) {
        *choice = value;
        dialog->accept();
    }));
    dialog->setMinimumWidth(380);
    co_await runDialog(dialog);
    co_return std::optional<QString>(*choice);
}

}  // namespace hm
