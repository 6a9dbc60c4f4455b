#include "presentation/features/messages/group_info_sheet.h"

#include <QCoro/QCoroSignal>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/messaging/group_conversation_actions.h"
#include "data/state/team/team_members_state.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/desktop_image_picker.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/group_avatar.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QCoro::Task<bool> confirmGroupRemoval(QWidget* parent) {
    const AppLocalizations& t = uiTexts();
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Question, t.removeParticipant(),
                                                t.confirmRemoveParticipant(), QMessageBox::NoButton, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(t.cancel(), QMessageBox::RejectRole);
    QPushButton* remove = box->addButton(t.remove(), QMessageBox::AcceptRole);
    remove->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::current().scheme.error.name()));
    bool yes = false;
    QObject::connect(remove, &QPushButton::clicked, box, [&yes] { yes = true; });
    box->open();
    co_await qCoro(box.data(), &QDialog::finished);
    co_return yes;
}

QCoro::Task<std::optional<TeamMember>> chooseGroupMember(QWidget* parent, QList<TeamMember> candidates) {
    const AppLocalizations& t = uiTexts();
    QPointer<QDialog> picker = new QDialog(parent);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setWindowTitle(t.addParticipants());
    auto* column = new QVBoxLayout(picker);
    auto* title = new QLabel(t.addParticipants(), picker);
    styleLabel(title, TextRole::titleMedium, {}, QFont::DemiBold);
    column->addWidget(title);
    auto* list = new QListWidget(picker);
    for (const TeamMember& member : candidates) {
        const QString name = member.user ? member.user->name : QString();
        const QString email = member.user ? member.user->email : QString();
        list->addItem(name + QStringLiteral("\n") + email);
    }
    column->addWidget(list, 1);
    std::optional<TeamMember> chosen;
    QObject::connect(list, &QListWidget::itemClicked, picker,
                     [&chosen, list, candidates, picker](QListWidgetItem* item) {
                         chosen = candidates.value(list->row(item));
                         picker->accept();
                     });
    picker->resize(380, 420);
    picker->open();
    co_await qCoro(picker.data(), &QDialog::finished);
    co_return chosen;
}

QCoro::Task<std::optional<QString>> askGroupName(QWidget* parent, QString current) {
    const AppLocalizations& t = uiTexts();
    QPointer<QInputDialog> dialog = new QInputDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(t.editGroupName());
    dialog->setLabelText(t.groupName());
    dialog->setTextValue(current);
    dialog->setOkButtonText(t.save());
    dialog->setCancelButtonText(t.cancel());
    if (auto* field = dialog->findChild<QLineEdit*>()) field->setMaxLength(100);
    std::optional<QString> answer;
    QObject::connect(dialog, &QInputDialog::textValueSelected, dialog,
                     [&answer](const QString& text) { answer = text.trimmed(); });
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
    co_return answer;
}

QCoro::Task<std::optional<QString>> pickGroupPhoto(QWidget*) {
    DesktopImagePicker picker;
    const std::optional<PlatformFile> file = co_await picker.pickImage(ImageSource::gallery, 512, 512, 80);
    if (!file) co_return std::nullopt;
    co_return file->path;
}

}  // namespace

QList<TeamMember> GroupInfoSheet::candidates(const QList<TeamMember>& team, const QString& userId,
                                             const QList<ConversationUser>& participants) {
    QList<TeamMember> out;
    for (const TeamMember& member : team) {
        if (!member.user || member.userId == userId) continue;
        const bool inGroup =
            std::any_of(participants.begin(), participants.end(),
                        [&member](const ConversationUser& user) { return user.id == member.userId; });
        if (!inGroup) out.append(member);
    }
    return out;
}

GroupInfoSheet::GroupInfoSheet(state::ProviderContainer& container, Params params, Hooks hooks,
                               QWidget* parent)
    : QDialog(parent)
    , container_(container)
    , params_(std::move(params))
    , hooks_(std::move(hooks))
    , participants_(params_.participants) {
    setObjectName(QStringLiteral("groupInfoSheet"));
    if (!hooks_.confirmRemove) hooks_.confirmRemove = &confirmGroupRemoval;
    if (!hooks_.chooseMember) hooks_.chooseMember = &chooseGroupMember;
    if (!hooks_.askName) hooks_.askName = &askGroupName;
    if (!hooks_.pickPhoto) hooks_.pickPhoto = &pickGroupPhoto;
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    setWindowTitle(t.groupInfo());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(8);

    auto* photo = new QToolButton(this);
    photo->setObjectName(QStringLiteral("groupPhoto"));
    photo->setAutoRaise(true);
    photo->setEnabled(params_.isCreator);
    photo->setToolTip(params_.isCreator ? t.groupInfo() : QString());
    auto* photoBox = new QVBoxLayout(photo);
    photoBox->setContentsMargins(0, 0, 0, 0);
    photoBox->addWidget(new GroupAvatar(params_.avatarUrl.value_or(QString()), 40, photo));
    photo->setFixedSize(80, 80);
    if (params_.isCreator) {
        auto* camera = new QLabel(photo);
        camera->setObjectName(QStringLiteral("groupPhotoBadge"));
        camera->setPixmap(glyphPixmap(Glyph::photoLibrary, 14, scheme.onPrimary));
        camera->setAlignment(Qt::AlignCenter);
        camera->setFixedSize(24, 24);
        camera->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 12px;").arg(scheme.primary.name()));
        camera->move(56, 56);
        connect(photo, &QToolButton::clicked, this, [this] { changePhoto(); });
    }
    column->addWidget(photo, 0, Qt::AlignHCenter);
    auto* name = new QPushButton(params_.name, this);
    name->setObjectName(QStringLiteral("groupName"));
    name->setFlat(true);
    name->setEnabled(params_.isCreator);
    if (params_.isCreator) name->setIcon(glyphIcon(Glyph::edit, 16, scheme.onSurfaceVariant));
    name->setLayoutDirection(Qt::RightToLeft);
    name->setFont(textFont(TextRole::titleLarge, QFont::DemiBold));
    connect(name, &QPushButton::clicked, this, [this] { rename(); });
    column->addWidget(name, 0, Qt::AlignHCenter);
    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(scheme.outlineVariant.name()));
    column->addWidget(divider);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 0);
    progress_->setFixedHeight(3);
    progress_->setTextVisible(false);
    progress_->hide();
    column->addWidget(progress_);
    auto* countRow = new QHBoxLayout;
    auto* count = new QLabel(this);
    count->setObjectName(QStringLiteral("groupCount"));
    styleLabel(count, TextRole::titleSmall, scheme.onSurface, QFont::DemiBold);
    countRow->addWidget(count, 1);
    add_ = new QPushButton(glyphIcon(Glyph::personAdd, 18, scheme.primary), t.addParticipants(), this);
    add_->setObjectName(QStringLiteral("groupAdd"));
    add_->setFlat(true);
    connect(add_, &QPushButton::clicked, this, [this] { addParticipant(); });
    countRow->addWidget(add_);
    column->addLayout(countRow);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* rowsHost = new QWidget(scroll);
    rows_ = new QVBoxLayout(rowsHost);
    rows_->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(rowsHost);
    column->addWidget(scroll, 1);
    renderParticipants();
    resize(420, 560);
}

void GroupInfoSheet::setLoading(bool loading) {
    loading_ = loading;
    progress_->setVisible(loading);
    add_->setEnabled(!loading);
    renderParticipants();
}

void GroupInfoSheet::renderParticipants() {
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (auto* count = findChild<QLabel*>(QStringLiteral("groupCount")))
        count->setText(t.nParticipants(int(participants_.size())));
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    for (const ConversationUser& participant : participants_) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("groupParticipant"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        line->addWidget(new UserAvatar(participant.avatar.value_or(QString()), participant.name, 20, row));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* name = new QLabel(participant.name, row);
        name->setTextFormat(Qt::PlainText);
        styleLabel(name, TextRole::bodyLarge, scheme.onSurface);
        texts->addWidget(name);
        if (params_.createdBy && participant.id == *params_.createdBy) {
            auto* creator = new QLabel(t.creator(), row);
            styleLabel(creator, TextRole::bodySmall, scheme.primary);
            texts->addWidget(creator);
        }
        line->addLayout(texts, 1);
        const bool ownRow = params_.createdBy && participant.id == *params_.createdBy;
        if (params_.isCreator && !ownRow) {
            auto* remove = new QToolButton(row);
            remove->setObjectName(QStringLiteral("groupRemove"));
            remove->setAutoRaise(true);
            remove->setIcon(glyphIcon(Glyph::personRemove, 20, scheme.error));
            remove->setToolTip(t.removeParticipant());
            remove->setEnabled(!loading_);
            connect(remove, &QToolButton::clicked, this,
                    [this, participant] { removeParticipant(participant); });
            line->addWidget(remove);
        }
        rows_->addWidget(row);
    }
    rows_->addStretch(1);
}

QCoro::Task<std::optional<Conversation>> GroupInfoSheet::sendChange(
    std::function<QCoro::Task<Conversation>(state::ProviderContainer&)> change) {
    QPointer<GroupInfoSheet> self(this);
    setLoading(true);
    std::exception_ptr failure;
    try {
        auto call = change(container_);
        Conversation group = co_await std::move(call);
        co_return group;
    } catch (...) {
        failure = std::current_exception();
    }
    // A sheet closed meanwhile shows nothing and tells nobody.
    if (!self) co_return std::nullopt;
    setLoading(false);
    SnackBarHelper::showError(this, friendlyErrorMessage(failure));
    co_return std::nullopt;
}

QCoro::Task<void> GroupInfoSheet::removeParticipant(ConversationUser participant) {
    QPointer<GroupInfoSheet> self(this);
    if (loading_) co_return;
    auto ask = hooks_.confirmRemove(this);
    const bool yes = co_await std::move(ask);
    if (!yes || !self) co_return;
    const QString conversationId = params_.conversationId;
    const QString userId = participant.id;
    auto change = sendChange([conversationId, userId](state::ProviderContainer& container) {
        return GroupConversationActions::removeParticipant(container, conversationId, userId);
    });
    const std::optional<Conversation> group = co_await std::move(change);
    if (!group || !self) co_return;
    if (params_.onParticipantRemoved) params_.onParticipantRemoved(userId);
    participants_.removeIf([&userId](const ConversationUser& user) { return user.id == userId; });
    setLoading(false);
    SnackBarHelper::showSuccess(this, uiTexts().participantRemoved());
}

QCoro::Task<void> GroupInfoSheet::addParticipant() {
    QPointer<GroupInfoSheet> self(this);
    if (loading_) co_return;
    const signin::AuthState auth = container_.read(authProvider);
    if (!auth.user || !auth.user->company) co_return;
    const auto team = container_.read(teamMembersProvider(auth.user->company->id));
    if (!team.hasValue()) co_return;
    const QList<TeamMember> offered = candidates(team.value(), auth.user->id, participants_);
    if (offered.isEmpty()) {
        SnackBarHelper::showError(this, uiTexts().noTeamMembers());
        co_return;
    }
    auto choose = hooks_.chooseMember(this, offered);
    const std::optional<TeamMember> member = co_await std::move(choose);
    if (!member || !self) co_return;
    const QString conversationId = params_.conversationId;
    const QString userId = member->userId;
    auto change = sendChange([conversationId, userId](state::ProviderContainer& container) {
        return GroupConversationActions::addParticipant(container, conversationId, userId);
    });
    const std::optional<Conversation> group = co_await std::move(change);
    if (!group || !self) co_return;
    ConversationUser added;
    added.id = userId;
    added.name = member->user ? member->user->name : QString();
    added.avatar = member->user ? member->user->avatar : std::nullopt;
    for (const ConversationUser& user : group->participants) {
        if (user.id == userId) added = user;
    }
    participants_ = QList<ConversationUser>(group->participants.begin(), group->participants.end());
    setLoading(false);
    if (params_.onParticipantAdded) params_.onParticipantAdded(added);
    SnackBarHelper::showSuccess(this, uiTexts().participantAdded());
}

QCoro::Task<void> GroupInfoSheet::rename() {
    QPointer<GroupInfoSheet> self(this);
    if (!params_.isCreator || loading_) co_return;
    auto ask = hooks_.askName(this, params_.name);
    const std::optional<QString> name = co_await std::move(ask);
    // A blank name is never sent.
    if (!name || name->trimmed().isEmpty() || !self) co_return;
    const QString conversationId = params_.conversationId;
    const QString newName = name->trimmed();
    auto change = sendChange([conversationId, newName](state::ProviderContainer& container) {
        return GroupConversationActions::rename(container, conversationId, newName);
    });
    const std::optional<Conversation> group = co_await std::move(change);
    if (!group || !self) co_return;
    if (params_.onGroupUpdated) params_.onGroupUpdated(newName, std::nullopt);
    params_.name = newName;
    if (auto* button = findChild<QPushButton*>(QStringLiteral("groupName"))) button->setText(newName);
    setLoading(false);
}

QCoro::Task<void> GroupInfoSheet::changePhoto() {
    QPointer<GroupInfoSheet> self(this);
    if (!params_.isCreator || loading_) co_return;
    auto pick = hooks_.pickPhoto(this);
    const std::optional<QString> path = co_await std::move(pick);
    if (!path || !self) co_return;
    const QString conversationId = params_.conversationId;
    const QString imagePath = *path;
    auto change = sendChange([conversationId, imagePath](state::ProviderContainer& container) {
        return GroupConversationActions::changePhoto(container, conversationId, imagePath);
    });
    const std::optional<Conversation> group = co_await std::move(change);
    if (!group || !self) co_return;
    if (params_.onGroupUpdated) params_.onGroupUpdated(std::nullopt, group->avatarUrl);
    setLoading(false);
}

}  // namespace hm
