#include "presentation/features/project_detail/project_notes_card.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/notes/note_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_detail/project_detail_glyphs.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QToolButton* notesHeaderButton(char16_t icon, const QString& tooltip, const QColor& colour, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(glyphIcon(icon, 18, colour));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setAutoRaise(true);
    button->setCheckable(false);
    return button;
}

}  // namespace

ProjectNotesCard::ProjectNotesCard(const ProjectCardContext& context, QWidget* parent)
    : QFrame(parent), context_(context) {
    setObjectName(QStringLiteral("ProjectNotesCard"));
    new QVBoxLayout(this);
    render();
}

std::optional<QString> ProjectNotesCard::currentText() const {
    return showInternal_ ? context_.project.internalNotes : context_.project.description;
}

void ProjectNotesCard::setShowInternal(bool internal) {
    showInternal_ = internal;
    render();
}

void ProjectNotesCard::render() {
    auto* column = static_cast<QVBoxLayout*>(layout());
    clearLayoutLater(column);
    column->setContentsMargins(16, 14, 16, 16);
    column->setSpacing(10);
    const Brightness brightness = AppTheme::current().scheme.brightness;
    const QColor tint = showInternal_ ? QColor(0xFF, 0xC1, 0x07) : QColor(0x21, 0x96, 0xF3);
    const QColor iconColour = showInternal_ ? QColor(0xFF, 0x8F, 0x00) : tint;
    const QColor edge = showInternal_ ? QColor(0xFF, 0xA0, 0x00) : tint;
    setStyleSheet(
        QStringLiteral(
            "QFrame#ProjectNotesCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(AppGlass::tintFill(tint, brightness).name(QColor::HexArgb),
                 QColor(edge.red(), edge.green(), edge.blue(), 90).name(QColor::HexArgb)));
    const QString text = currentText().value_or(QString()).trimmed();
    const bool hasText = !text.isEmpty();

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(showInternal_ ? ProjectGlyph::lock : ProjectGlyph::notes, 20, iconColour));
    header->addWidget(icon);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto* title = new QLabel(
        showInternal_ ? uiText(&L::internalNotes, "Internal Notes") : uiText(&L::supplierNotes, "Notes"),
        this);
    title->setObjectName(QStringLiteral("ProjectNotesTitle"));
    styleLabel(title, TextRole::titleMedium, {}, QFont::DemiBold);
    titles->addWidget(title);
    if (showInternal_) {
        auto* subtitle =
            new QLabel(uiText(&L::internalNotesHint, "Internal notes visible only to the team"), this);
        styleLabel(subtitle, TextRole::bodySmall, AppTheme::current().scheme.onSurfaceVariant);
        titles->addWidget(subtitle);
    }
    header->addLayout(titles, 1);
    auto* scopeButton =
        notesHeaderButton(ProjectGlyph::notes, uiText(&L::supplierNotes, "Notes"),
                          showInternal_ ? AppTheme::current().scheme.onSurfaceVariant : iconColour, this);
    scopeButton->setObjectName(QStringLiteral("ProjectNotesScope"));
    auto* internalButton =
        notesHeaderButton(ProjectGlyph::lock, uiText(&L::internalNotes, "Internal Notes"),
                          showInternal_ ? iconColour : AppTheme::current().scheme.onSurfaceVariant, this);
    internalButton->setObjectName(QStringLiteral("ProjectNotesInternal"));
    connect(scopeButton, &QToolButton::clicked, this, [this] { setShowInternal(false); });
    connect(internalButton, &QToolButton::clicked, this, [this] { setShowInternal(true); });
    header->addWidget(scopeButton);
    header->addWidget(internalButton);
    if (saving_) {
        header->addWidget(new AppLoader(18, {}, {}, this));
    } else {
        if (hasText) {
            auto* copy = notesHeaderButton(Glyph::contentCopy, uiText(&L::copy, "Copy"),
                                           AppTheme::current().scheme.onSurfaceVariant, this);
            connect(copy, &QToolButton::clicked, this, [this, text] { ClipboardHelper::copy(this, text); });
            header->addWidget(copy);
        }
        auto* editButton = notesHeaderButton(
            hasText ? Glyph::edit : Glyph::add,
            hasText ? uiText(&L::editNotes, "Edit notes") : uiText(&L::addNotes, "Add notes"),
            AppTheme::current().scheme.onSurfaceVariant, this);
        editButton->setObjectName(QStringLiteral("ProjectNotesEdit"));
        connect(editButton, &QToolButton::clicked, this, [this] { edit(); });
        header->addWidget(editButton);
    }
    column->addLayout(header);
    if (hasText) {
        auto* body = new NoteText(text, std::nullopt, this);
        body->setObjectName(QStringLiteral("ProjectNotesText"));
        body->setWordWrap(true);
        column->addWidget(body);
    } else {
        auto* placeholder = new QPushButton(uiText(&L::addNotes, "Add notes"), this);
        placeholder->setObjectName(QStringLiteral("ProjectNotesPlaceholder"));
        placeholder->setFlat(true);
        placeholder->setProperty("hmVariant", QStringLiteral("text"));
        placeholder->setCursor(Qt::PointingHandCursor);
        placeholder->setStyleSheet(
            QStringLiteral(
                "QPushButton { background: transparent; border: none; text-align: left; color: %1; }")
                .arg(AppTheme::current().scheme.onSurfaceVariant.name()));
        connect(placeholder, &QPushButton::clicked, this, [this] { edit(); });
        column->addWidget(placeholder);
    }
}

void ProjectNotesCard::edit() {
    const ProjectActionScope scope = context_.scope;
    if (!scope.hooks.askNotes) return;
    const bool internal = showInternal_;
    const QString current = currentText().value_or(QString());
    const QPointer<ProjectNotesCard> self(this);
    auto flow = [](QPointer<ProjectNotesCard> self, ProjectActionScope scope, bool internal,
                   QString current) -> QCoro::Task<> {
        const QString title =
            internal ? uiText(&L::internalNotes, "Internal Notes") : uiText(&L::supplierNotes, "Notes");
        const QString hint = internal
                                 ? uiText(&L::internalNotesHint, "Internal notes visible only to the team")
                                 : uiText(&L::projectDescriptionHelper,
                                          "Scope details: type of work, materials, special observations. "
                                          "Visible to the client on estimate and invoice PDFs.");
        auto ask = scope.hooks.askNotes(self, title, hint, current);
        const std::optional<QString> result = co_await std::move(ask);
        if (!result || !self || *result == current.trimmed()) co_return;
        self->saving_ = true;
        self->render();
        scope.page = self.data();
        auto save = project_actions::saveNotes(scope, internal, *result);
        co_await std::move(save);
        if (!self) co_return;
        self->saving_ = false;
        self->render();
    };
    flow(self, scope, internal, current);
}

}  // namespace hm
