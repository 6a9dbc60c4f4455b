#include "presentation/features/project_form/project_next_steps.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/settings/related_settings_menu_button.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

// The sheet must be answered: Escape and the window's close do nothing.
class StepsSheet : public QDialog {
public:
    using QDialog::QDialog;
    QString choice;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) return;
        QDialog::keyPressEvent(event);
    }
    void reject() override {
        if (!choice.isEmpty()) QDialog::reject();
    }
};

}  // namespace

NextStepTile::NextStepTile(char16_t icon, const QString& title, const QString& subtitle,
                           std::function<void()> onTap, QWidget* parent)
    : QFrame(parent), onTap_(std::move(onTap)) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    setObjectName(QStringLiteral("NextStepTile"));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#NextStepTile { border: 1px solid %1; border-radius: 12px; }"
                                 " #NextStepTile:hover { background: %2; }")
                      .arg(scheme.outlineVariant.name(), scheme.surfaceContainerHigh.name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    auto* square = new QLabel;
    square->setFixedSize(40, 40);
    square->setAlignment(Qt::AlignCenter);
    square->setPixmap(glyphIcon(icon, 22, scheme.primary).pixmap(22, 22));
    square->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 8px;")
            .arg(QColor(scheme.primary.red(), scheme.primary.green(), scheme.primary.blue(), 30)
                     .name(QColor::HexArgb)));
    row->addWidget(square);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new QLabel(title);
    styleLabel(titleLabel, TextRole::titleSmall, scheme.onSurface, 600);
    texts->addWidget(titleLabel);
    auto* subtitleLabel = new QLabel(subtitle);
    subtitleLabel->setWordWrap(true);
    styleLabel(subtitleLabel, TextRole::bodySmall, scheme.onSurfaceVariant);
    texts->addWidget(subtitleLabel);
    row->addLayout(texts, 1);
    auto* chevron = new QLabel;
    chevron->setPixmap(glyphIcon(Glyph::chevronRight, 20, scheme.onSurfaceVariant).pixmap(20, 20));
    row->addWidget(chevron);
}

void NextStepTile::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

namespace ProjectNextSteps {

QWidget* appBar(bool editing, bool canEditCompany, QWidget* parent) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("ProjectFormAppBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 12, 12, 8);
    auto* title =
        new QLabel(editing ? uiText(&L::editProject, "Edit Job") : uiText(&L::newProject, "New Job"));
    title->setObjectName(QStringLiteral("ProjectFormTitle"));
    styleLabel(title, TextRole::titleLarge, scheme.onSurface, 600);
    row->addWidget(title, 1);
    RelatedSettingsMenuButton::Navigation navigation;
    navigation.push = [](const QString& route) {
        if (shellTargetRouter().push) shellTargetRouter().push(route);
    };
    row->addWidget(
        new RelatedSettingsMenuButton(RelatedSettingsScreen::projects, canEditCompany, navigation));
    return bar;
}

QCoro::Task<QString> ask(QWidget* context, Project project) {
    Q_UNUSED(project);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* sheet = new StepsSheet(context);
    sheet->setObjectName(QStringLiteral("ProjectNextStepsSheet"));
    sheet->setMinimumWidth(460);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(10);
    auto* check = new QLabel;
    check->setPixmap(glyphIcon(Glyph::checkCircle, 48, QColor(0x2E, 0x7D, 0x32)).pixmap(48, 48));
    layout->addWidget(check, 0, Qt::AlignHCenter);
    auto* header = new QLabel(uiText(&L::projectCreatedSuccessfully, "Job created successfully!"));
    styleLabel(header, TextRole::titleLarge, scheme.onSurface, 600);
    layout->addWidget(header, 0, Qt::AlignHCenter);
    auto* prompt = new QLabel(uiText(&L::whatWouldYouLikeToDoNext, "What would you like to do next?"));
    styleLabel(prompt, TextRole::bodyMedium, scheme.onSurfaceVariant);
    layout->addWidget(prompt, 0, Qt::AlignHCenter);
    layout->addSpacing(6);
    const auto step = [sheet](const QString& key) {
        return [sheet, key] {
            sheet->choice = key;
            sheet->accept();
        };
    };
    layout->addWidget(new NextStepTile(
        Glyph::requestQuote, uiText(&L::nextStepCreateEstimate, "Create estimate for this job"),
        uiText(&L::nextStepCreateEstimateHint, "The client accepts it and it becomes an invoice"),
        step(QStringLiteral("estimate"))));
    layout->addWidget(new NextStepTile(Glyph::folderOpen, uiText(&L::viewProject, "View Job"),
                                       uiText(&L::seeProjectDetails, "See all job details"),
                                       step(QStringLiteral("view"))));
    layout->addWidget(new NextStepTile(
        Glyph::restore, uiText(&L::discardAndRedo, "Undo and correct"),
        uiText(&L::deleteProjectAndCorrect, "Deletes the job and returns to the form with your data"),
        step(QStringLiteral("undo"))));
    layout->addWidget(new NextStepTile(Glyph::add, uiText(&L::createAnotherProject, "Create another job"),
                                       uiText(&L::discardAndCreateNew, "Discard and create new"),
                                       step(QStringLiteral("another"))));
    auto* back = new QPushButton(uiText(&L::backToProjectsList, "Back to Jobs List"));
    back->setObjectName(QStringLiteral("BackToProjectsList"));
    back->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 18px; padding: 8px; }")
            .arg(scheme.outline.name()));
    QObject::connect(back, &QPushButton::clicked, sheet, step(QStringLiteral("list")));
    layout->addWidget(back);
    QString answer;
    QObject::connect(sheet, &QDialog::finished, sheet, [sheet, &answer] { answer = sheet->choice; });
    co_await runDialog(sheet);
    co_return answer.isEmpty() ? QStringLiteral("list") : answer;
}

QCoro::Task<bool> confirmDiscardNewJob(QWidget* context) {
    const AppLocalizations& texts = uiTexts();
    ConfirmationOptions options;
    options.type = ConfirmationDialogType::warning;
    options.icon = Glyph::restore;
    options.title = texts.isPortuguese() ? QStringLiteral("Excluir este job?")
                    : texts.isSpanish()  ? QStringLiteral("¿Eliminar este trabajo?")
                                         : QStringLiteral("Delete this job?");
    options.message =
        uiText(&L::deleteProjectAndCorrect, "Deletes the job and returns to the form with your data");
    options.confirmLabel = uiText(&L::deleteProject, "Delete Job");
    const std::optional<bool> answer = co_await ConfirmationDialog::show(context, options);
    co_return answer.value_or(false);
}

}  // namespace ProjectNextSteps

}  // namespace hm
