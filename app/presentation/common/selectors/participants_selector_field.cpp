#include "presentation/common/selectors/participants_selector_field.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/selectors/participant_groups.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ParticipantsSelectorField::ParticipantsSelectorField(
    ParticipantsSelectorOptions options, ParticipantSources sources,
    std::function<std::optional<QString>()> signedInCompanyId, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), sources_(std::move(sources)) {
    companyId_ =
        options_.companyId.value_or(signedInCompanyId ? signedInCompanyId().value_or(QString()) : QString());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (companyId_.isEmpty()) {
        shown_ = QStringLiteral("nothing");
        return;
    }
    const AppLocalizations& texts = uiTexts();
    auto* label = new QLabel(options_.label.value_or(texts.participantsOptional()), this);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, TextRole::labelLarge);
    column->addWidget(label);
    if (options_.helperText) {
        auto* helper = new QLabel(*options_.helperText, this);
        helper->setTextFormat(Qt::PlainText);
        helper->setWordWrap(true);
        styleLabel(helper, TextRole::bodySmall, hmColors(this)[u"muted"]);
        column->addWidget(helper);
    }
    column->addSpacing(8);
    body_ = new QVBoxLayout;
    body_->setSpacing(0);
    column->addLayout(body_);
    showTeam(ParticipantTeamState::loading());
    if (sources_.loadTeam) {
        QPointer<ParticipantsSelectorField> self(this);
        sources_.loadTeam(companyId_, [self](ParticipantTeamState state) {
            if (self) self->showTeam(state);
        });
    }
}

void ParticipantsSelectorField::clearBody() {
    clearLayoutLater(body_);
    chipNames_.clear();
    addText_.clear();
}

void ParticipantsSelectorField::showTeam(const ParticipantTeamState& state) {
    if (!body_) return;
    clearBody();
    const HmColors& colors = hmColors(this);
    if (state.isLoading() && !state.hasValue()) {
        auto* bar = new QProgressBar(this);
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(4);
        body_->addWidget(bar);
        shown_ = QStringLiteral("loading");
        return;
    }
    if (state.hasError() && !state.hasValue()) {
        auto* message = new QLabel(uiTexts().couldNotLoadTeamMembers(), this);
        styleLabel(message, TextRole::bodySmall, colors[u"danger"]);
        body_->addWidget(message);
        shown_ = QStringLiteral("error");
        return;
    }
    const QList<TeamMember> pickable = participants::pickable(*state.valueOrNull());
    if (pickable.isEmpty()) {
        auto* message = new QLabel(uiTexts().noTeamMembersAvailable(), this);
        styleLabel(message, TextRole::bodySmall, colors[u"muted"]);
        body_->addWidget(message);
        shown_ = QStringLiteral("empty");
        return;
    }
    shown_ = QStringLiteral("chips");
    if (!options_.selectedIds.isEmpty()) {
        auto* chips = new QWidget(this);
        auto* wrap = new WrapLayout(chips, 6, 4);
        for (qint64 id : options_.selectedIds) wrap->addWidget(chip(id, pickable));
        body_->addWidget(chips);
        body_->addSpacing(8);
    }
    body_->addWidget(addButton());
}

QWidget* ParticipantsSelectorField::chip(qint64 userId, const QList<TeamMember>& pickable) {
    const TeamMember* match = nullptr;
    for (const TeamMember& member : pickable)
        if (participants::userIdOf(member) == userId) {
            match = &member;
            break;
        }
    // A chosen person who is no longer offered (deactivated, no user) still gets a chip that can be removed.
    const QString name =
        match && match->user ? match->user->name : QStringLiteral("#") + QString::number(userId);
    chipNames_ << name;
    const HmColors& colors = hmColors(this);
    auto* chip = new QFrame;
    chip->setObjectName(QStringLiteral("participantChip"));
    chip->setStyleSheet(QStringLiteral("#participantChip { background: %1; border-radius: 16px; }")
                            .arg(colors[u"surface-2"].name()));
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(4, 2, 6, 2);
    row->setSpacing(6);
    row->addWidget(UserAvatar::xs(match && match->user ? match->user->avatar.value_or(QString()) : QString(),
                                  name, chip));
    auto* text = new QLabel(name, chip);
    text->setTextFormat(Qt::PlainText);
    styleLabel(text, TextRole::bodyMedium);
    row->addWidget(text);
    auto* remove = new QToolButton(chip);
    remove->setAutoRaise(true);
    remove->setIcon(glyphIcon(Glyph::close, 16, colors[u"muted"]));
    remove->setAccessibleName(uiTexts().remove() + QLatin1Char(' ') + name);
    remove->setCursor(Qt::PointingHandCursor);
    connect(remove, &QToolButton::clicked, this, [this, userId] { removeChip(userId); });
    row->addWidget(remove);
    return chip;
}

QWidget* ParticipantsSelectorField::addButton() {
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    const bool hasSelection = !options_.selectedIds.isEmpty();
    addText_ = hasSelection ? texts.addMoreParticipants() : texts.addParticipants();
    auto* button = new QPushButton(this);
    button->setCursor(Qt::PointingHandCursor);
    button->setObjectName(QStringLiteral("addParticipants"));
    button->setStyleSheet(QStringLiteral("#addParticipants { border: 1px solid %1; border-radius: %2px; "
                                         "background: transparent; text-align: left; }")
                              .arg(colors[u"line"].name())
                              .arg(qRound(scaledRadius(this, 8))));
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    auto* icon = new QLabel(button);
    icon->setPixmap(glyphPixmap(Glyph::groupAdd, 18, colors[u"primary"]));
    row->addWidget(icon);
    auto* text = new QLabel(addText_, button);
    styleLabel(text, TextRole::bodyMedium, colors[u"primary"]);
    row->addWidget(text);
    row->addStretch();
    if (hasSelection) {
        auto* badge = new QLabel(QString::number(options_.selectedIds.size()), button);
        styleLabel(badge, TextRole::labelSmall, colors[u"on-primary"], 600);
        badge->setStyleSheet(
            QStringLiteral("color: %1; background: %2; border-radius: 10px; padding: 2px 8px;")
                .arg(colors[u"on-primary"].name(), colors[u"primary"].name()));
        row->addWidget(badge);
    }
    button->setMinimumHeight(row->sizeHint().height());
    connect(button, &QPushButton::clicked, this, [this] { openPicker(); });
    return button;
}

void ParticipantsSelectorField::removeChip(qint64 userId) {
    QList<qint64> next = options_.selectedIds;
    next.removeOne(userId);
    if (options_.onChanged) options_.onChanged(next);
}

void ParticipantsSelectorField::openPicker() {
    QPointer<ParticipantsSelectorField> self(this);
    auto run = [](QPointer<ParticipantsSelectorField> field, std::optional<QString> typeKey,
                  QString companyId, QList<qint64> ids, ParticipantSources sources) -> QCoro::Task<> {
        const std::optional<QList<qint64>> picked =
            co_await showParticipantsPicker(field, typeKey, companyId, ids, sources);
        if (field && picked && field->options_.onChanged) field->options_.onChanged(*picked);
    };
    run(self, options_.activityTypeKey, companyId_, options_.selectedIds, sources_);
}

}  // namespace hm
