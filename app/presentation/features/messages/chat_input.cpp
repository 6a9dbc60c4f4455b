#include "presentation/features/messages/chat_input.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/async/timed_step.h"
#include "core/log/debug_console.h"
#include "core/services/platform_image_picker.h"
#include "core/time/clock.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/desktop_image_picker.h"
#include "presentation/common/media/dictation_recorder.h"
#include "presentation/common/modules/heavy_module_texts.h"
#include "presentation/common/modules/module_apis.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/mention_overlay.h"
#include "presentation/features/messages/message_bubble.h"
#include "presentation/features/messages/messages_l10n.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr int kHoldToRecordMs = 350;
constexpr int kSlideToCancelPx = 100;

QCoro::Task<std::optional<QString>> pickChatImage(QWidget*) {
    DesktopImagePicker picker;
    const std::optional<PlatformFile> file = co_await picker.pickImage(ImageSource::gallery, 1920, 1920, 85);
    if (!file) co_return std::nullopt;
    co_return file->path;
}

QToolButton* roundButton(char16_t glyph, const QColor& fill, const QColor& ink, const QString& name,
                         QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(glyphIcon(glyph, 20, ink));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(40, 40);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: 20px; }"
                                         "QToolButton:disabled { background: %2; }")
                              .arg(fill.name(QColor::HexArgb), fill.lighter(160).name(QColor::HexArgb)));
    return button;
}

bool chatAudioInputPresent() {
    const MediaModuleApi* media = HeavyModules::media();
    return media && media->hasAudioInput();
}

// Why the microphone cannot be used: the media module is missing, or there is no audio input.
QString chatMicrophoneMissingText(const AppLocalizations& t) {
    return HeavyModules::problem(HeavyModules::Module::media).isEmpty()
               ? MessagesL10n::noMicrophone(t)
               : HeavyModuleTexts::missing(t, HeavyModules::Module::media);
}

QString replySenderName(const Message& message) {
    if (message.senderUser) return message.senderUser->name;
    if (message.senderClient) return message.senderClient->name;
    if (message.sender) return message.sender->name;
    return QString();
}

}  // namespace

ChatInput::ChatInput(Options options, Hooks hooks, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("chatInput"));
    if (!hooks_.pickImage) hooks_.pickImage = pickChatImage;
    if (!hooks_.makeRecorder) hooks_.makeRecorder = makeDeviceDictationRecorder;
    // The microphone is looked for when the chat opens only once the media module is in; otherwise the
    // first press loads it, so that opening a chat never waits for the media libraries.
    const bool askAudioInputNow =
        bool(hooks_.hasAudioInput) || HeavyModules::isLoaded(HeavyModules::Module::media);
    if (!hooks_.hasAudioInput) hooks_.hasAudioInput = chatAudioInputPresent;
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    replyBanner_ = new QWidget(this);
    replyBanner_->setObjectName(QStringLiteral("replyBanner"));
    replyBanner_->setAttribute(Qt::WA_StyledBackground);
    QColor bannerFill = scheme.surfaceContainerHighest;
    bannerFill.setAlphaF(0.5);
    replyBanner_->setStyleSheet(QStringLiteral("#replyBanner { background: %1; border-left: 3px solid %2; }")
                                    .arg(bannerFill.name(QColor::HexArgb), scheme.primary.name()));
    auto* bannerRow = new QHBoxLayout(replyBanner_);
    bannerRow->setContentsMargins(12, 6, 8, 6);
    auto* replyIcon = new QLabel(replyBanner_);
    replyIcon->setPixmap(glyphIcon(Glyph::reply, 18, scheme.primary).pixmap(18, 18));
    bannerRow->addWidget(replyIcon);
    auto* replyTexts = new QVBoxLayout;
    replyTexts->setSpacing(0);
    replyName_ = new QLabel(replyBanner_);
    replyName_->setTextFormat(Qt::PlainText);
    styleLabel(replyName_, TextRole::labelMedium, scheme.primary, QFont::DemiBold);
    replyPreview_ = new QLabel(replyBanner_);
    replyPreview_->setTextFormat(Qt::PlainText);
    styleLabel(replyPreview_, TextRole::bodySmall, scheme.onSurfaceVariant);
    replyTexts->addWidget(replyName_);
    replyTexts->addWidget(replyPreview_);
    bannerRow->addLayout(replyTexts, 1);
    auto* cancelReply = new QToolButton(replyBanner_);
    cancelReply->setObjectName(QStringLiteral("cancelReply"));
    cancelReply->setAutoRaise(true);
    cancelReply->setMinimumSize(28, 28);
    cancelReply->setIcon(glyphIcon(Glyph::close, 18, scheme.onSurfaceVariant));
    connect(cancelReply, &QToolButton::clicked, this, [this] {
        if (options_.onCancelReply) options_.onCancelReply();
    });
    bannerRow->addWidget(cancelReply);
    replyBanner_->hide();
    column->addWidget(replyBanner_);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("composerBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#composerBar { background: %1; border-top: 1px solid %2; }")
                           .arg(scheme.surface.name(), scheme.outlineVariant.name()));
    auto* barLayout = new QVBoxLayout(bar);
    barLayout->setContentsMargins(12, 8, 12, 8);
    rows_ = new QStackedWidget(bar);
    barLayout->addWidget(rows_);
    column->addWidget(bar);

    // The input row.
    auto* inputRow = new QWidget(rows_);
    auto* input = new QHBoxLayout(inputRow);
    input->setContentsMargins(0, 0, 0, 0);
    input->setSpacing(8);
    if (options_.enableAttachments) {
        attach_ = new QToolButton(inputRow);
        attach_->setObjectName(QStringLiteral("attachButton"));
        attach_->setAutoRaise(true);
        attach_->setIcon(glyphIcon(Glyph::attachFile, 22, scheme.onSurfaceVariant));
        attach_->setIconSize(QSize(22, 22));
        attach_->setToolTip(t.gallery());
        connect(attach_, &QToolButton::clicked, this, [this] { pickImage(); });
        input->addWidget(attach_, 0, Qt::AlignBottom);
    }
    field_ = new QPlainTextEdit(inputRow);
    field_->setObjectName(QStringLiteral("chatField"));
    field_->setPlaceholderText(options_.hintText.isEmpty() ? t.typeYourMessage() : options_.hintText);
    field_->setTabChangesFocus(true);
    field_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field_->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: %1; border: none; border-radius: 20px; "
                       "padding: 6px 12px; }")
            .arg(scheme.surfaceContainerHighest.name()));
    field_->installEventFilter(this);
    connect(field_, &QPlainTextEdit::textChanged, this, [this] { onTextChanged(); });
    connect(field_, &QPlainTextEdit::cursorPositionChanged, this, [this] { updateMentions(); });
    input->addWidget(field_, 1);
    send_ =
        roundButton(Glyph::send, scheme.primary, scheme.onPrimary, QStringLiteral("sendButton"), inputRow);
    connect(send_, &QToolButton::clicked, this, [this] { sendText(); });
    input->addWidget(send_, 0, Qt::AlignBottom);
    if (options_.enableVoice && options_.onSendAudio) {
        mic_ =
            roundButton(Glyph::mic, scheme.primary, scheme.onPrimary, QStringLiteral("micButton"), inputRow);
        mic_->setToolTip(t.holdToRecord());
        mic_->installEventFilter(this);
        if (askAudioInputNow && !hooks_.hasAudioInput()) {
            mic_->setEnabled(false);
            mic_->setToolTip(chatMicrophoneMissingText(t));
        }
        input->addWidget(mic_, 0, Qt::AlignBottom);
    }
    rows_->addWidget(inputRow);

    // The recording row.
    auto* recordingRow = new QWidget(rows_);
    recordingRow->setObjectName(QStringLiteral("recordingRow"));
    auto* recording = new QHBoxLayout(recordingRow);
    recording->setContentsMargins(0, 0, 0, 0);
    auto* dot = new QLabel(recordingRow);
    dot->setPixmap(glyphIcon(Glyph::mic, 20, scheme.error).pixmap(20, 20));
    recording->addWidget(dot);
    timerText_ = new QLabel(formatDuration(0), recordingRow);
    timerText_->setObjectName(QStringLiteral("recordingTime"));
    QFont timerFont = timerText_->font();
    timerFont.setPixelSize(18);
    timerFont.setWeight(QFont::DemiBold);
    timerText_->setFont(timerFont);
    timerText_->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.error.name()));
    recording->addWidget(timerText_);
    recording->addStretch(1);
    cancelHint_ = new QLabel(QStringLiteral("‹ ") + t.slideToCancel(), recordingRow);
    styleLabel(cancelHint_, TextRole::bodyMedium, scheme.onSurfaceVariant);
    recording->addWidget(cancelHint_);
    recording->addStretch(1);
    auto* stopSend = roundButton(Glyph::send, scheme.primary, scheme.onPrimary,
                                 QStringLiteral("recordingSend"), recordingRow);
    connect(stopSend, &QToolButton::clicked, this, [this] { stopRecording(); });
    recording->addWidget(stopSend);
    rows_->addWidget(recordingRow);

    recordingTimer_.setInterval(1000);
    connect(&recordingTimer_, &QTimer::timeout, this, [this] { tickRecording(); });
    holdTimer_.setSingleShot(true);
    holdTimer_.setInterval(kHoldToRecordMs);
    connect(&holdTimer_, &QTimer::timeout, this, [this] {
        if (micHeld_) startRecording();
    });
    refreshActions();
    const int lineHeight = field_->fontMetrics().lineSpacing();
    field_->setFixedHeight(lineHeight + 20);
}

ChatInput::~ChatInput() {
    if (recording_) stopRecording(true);
}

void ChatInput::setReplyingTo(const std::optional<Message>& message) {
    replyBanner_->setVisible(message.has_value());
    if (!message) return;
    replyName_->setText(replySenderName(*message));
    replyName_->setVisible(!replyName_->text().isEmpty());
    RepliedMessage quoted;
    quoted.content = message->content;
    quoted.type = enumJsonText(message->type);
    QString preview = MessageBubble::quotePreview(quoted);
    if (message->type == MessageType::file && message->fileName)
        preview = QStringLiteral("📎 ") + *message->fileName;
    replyPreview_->setText(
        replyPreview_->fontMetrics().elidedText(preview.simplified(), Qt::ElideRight, 420));
    field_->setFocus();
}

void ChatInput::setMentionMembers(const QList<TeamMember>& members) {
    options_.mentionMembers = members;
}

void ChatInput::setDraft(const QString& text) {
    field_->setPlainText(text);
    QTextCursor cursor = field_->textCursor();
    cursor.movePosition(QTextCursor::End);
    field_->setTextCursor(cursor);
}

QString ChatInput::text() const {
    return field_->toPlainText();
}

void ChatInput::onTextChanged() {
    refreshActions();
    // One to four lines are shown; more scroll.
    const int lines = std::clamp(int(field_->document()->size().height()), 1, 4);
    field_->setFixedHeight(field_->fontMetrics().lineSpacing() * lines + 20);
    if (options_.onChanged) options_.onChanged();
    updateMentions();
}

void ChatInput::refreshActions() {
    const bool hasText = !field_->toPlainText().trimmed().isEmpty();
    const bool voice = mic_ != nullptr;
    send_->setVisible(hasText || !voice);
    if (mic_) mic_->setVisible(!hasText);
}

void ChatInput::updateMentions() {
    if (!options_.enableMentions || !options_.mentionMembers) return hideMentions();
    const QTextCursor cursor = field_->textCursor();
    const std::optional<QString> query =
        mentionQuery(field_->toPlainText(), cursor.position(), cursor.hasSelection());
    if (!query) return hideMentions();
    if (!mentionOverlay_) {
        QList<TeamMember> members;
        for (const TeamMember& member : *options_.mentionMembers) {
            if (options_.currentUserId && member.user && member.user->id == *options_.currentUserId) continue;
            if (options_.currentUserId && member.userId == *options_.currentUserId) continue;
            members << member;
        }
        MentionOverlay::Handlers handlers;
        handlers.onMemberSelected = [this](const TeamMember& member) { chooseMember(member); };
        handlers.onGroupSelected = [this](const QString& label, const QList<TeamMember>& group) {
            chooseGroup(label, group);
        };
        mentionOverlay_ = new MentionOverlay(members, std::move(handlers), this);
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, mentionOverlay_);
    }
    mentionOverlay_->setQuery(*query);
}

void ChatInput::hideMentions() {
    if (mentionOverlay_) mentionOverlay_->deleteLater();
    mentionOverlay_ = nullptr;
}

void ChatInput::replaceMentionQuery(const QString& label) {
    QTextCursor cursor = field_->textCursor();
    const QString text = field_->toPlainText();
    const int at = int(text.left(cursor.position()).lastIndexOf(QLatin1Char('@')));
    if (at < 0) return;
    cursor.setPosition(at);
    cursor.setPosition(field_->textCursor().position(), QTextCursor::KeepAnchor);
    cursor.insertText(QStringLiteral("@") + label + QLatin1Char(' '));
    field_->setTextCursor(cursor);
}

void ChatInput::chooseMember(const TeamMember& member) {
    if (!member.user) return;
    bool isNumber = false;
    const qint64 id = member.user->id.toLongLong(&isNumber);
    replaceMentionQuery(member.user->name);
    // A user id that is not a whole number cannot be sent as a mention; the name still stands in the text.
    if (isNumber) tracked_.append({id, member.user->name});
    hideMentions();
    field_->setFocus();
}

void ChatInput::chooseGroup(const QString& label, const QList<TeamMember>& members) {
    replaceMentionQuery(label);
    for (const TeamMember& member : members) {
        bool isNumber = false;
        const qint64 id = member.user ? member.user->id.toLongLong(&isNumber) : 0;
        if (isNumber) tracked_.append({id, label});
    }
    hideMentions();
    field_->setFocus();
}

void ChatInput::sendText() {
    const QString text = field_->toPlainText().trimmed();
    if (text.isEmpty()) return;
    const std::optional<std::vector<qint64>> mentioned = survivingMentionIds(text, tracked_);
    if (options_.onSendText) options_.onSendText(text, mentioned);
    tracked_.clear();
    field_->clear();
    hideMentions();
    field_->setFocus();
}

bool ChatInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (mentionOverlay_ && (enter || key->key() == Qt::Key_Tab)) {
            if (mentionOverlay_->chooseCurrent()) return true;
        }
        if (mentionOverlay_ && key->key() == Qt::Key_Escape) {
            hideMentions();
            return true;
        }
        if (enter && !(key->modifiers() & Qt::ShiftModifier)) {
            sendText();
            return true;
        }
    }
    if (watched == mic_ && mic_->isEnabled()) {
        if (event->type() == QEvent::MouseButtonPress) {
            micHeld_ = true;
            willCancel_ = false;
            pressX_ = int(static_cast<QMouseEvent*>(event)->globalPosition().x());
            holdTimer_.start();
            return true;
        }
        if (event->type() == QEvent::MouseMove && recording_) {
            const int offset = int(static_cast<QMouseEvent*>(event)->globalPosition().x()) - pressX_;
            // Once past the distance the recording is cancelled, even if the pointer comes back.
            if (offset < -kSlideToCancelPx) willCancel_ = true;
            cancelHint_->setStyleSheet(
                willCancel_ ? QStringLiteral("color: %1;").arg(AppTheme::current().scheme.error.name())
                            : QString());
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            micHeld_ = false;
            if (holdTimer_.isActive()) {
                holdTimer_.stop();
                SnackBarHelper::showInfo(this, uiTexts().holdToRecord(), 2000);
            } else if (recording_) {
                stopRecording(willCancel_);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString ChatInput::voiceNoteFolder() {
    const QString folder = QDir::temp().filePath(QStringLiteral("hollowmere-voice-") +
                                                 QString::number(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

void ChatInput::startRecording() {
    if (recording_ || !options_.enableVoice || !options_.onSendAudio) return;
    if (!hooks_.hasAudioInput()) {
        SnackBarHelper::showWarning(this, chatMicrophoneMissingText(uiTexts()));
        return;
    }
    recorder_ = hooks_.makeRecorder();
    if (!recorder_ || !recorder_->hasPermission()) return;
    const QString path = voiceNoteFolder() + QStringLiteral("/voice_") +
                         QString::number(Clock::instance().now().toMSecsSinceEpoch()) +
                         QStringLiteral(".m4a");
    QString error;
    if (!recorder_->start(path, &error)) {
        debugPrint(QStringLiteral("Error starting recording: ") + error);
        recorder_.reset();
        return;
    }
    recording_ = true;
    willCancel_ = false;
    recordingSeconds_ = 0;
    timerText_->setText(formatDuration(0));
    showRecordingRow(true);
    recordingTimer_.start();
}

void ChatInput::tickRecording() {
    if (!recording_) return;
    ++recordingSeconds_;
    timerText_->setText(formatDuration(recordingSeconds_));
}

void ChatInput::stopRecording(bool cancel) {
    recordingTimer_.stop();
    if (!recording_ || !recorder_) return;
    recording_ = false;
    showRecordingRow(false);
    const int seconds = recordingSeconds_;
    const bool send = !cancel && !willCancel_ && seconds > 0;
    QPointer<ChatInput> self(this);
    auto sendAudio = options_.onSendAudio;
    recorder_->stop([self, send, seconds, sendAudio](std::optional<QString> path) {
        if (!path) return;
        if (send && self && sendAudio && QFile::exists(*path)) {
            sendAudio(*path, seconds);
            return;
        }
        QFile::remove(*path);
    });
    willCancel_ = false;
}

void ChatInput::showRecordingRow(bool shown) {
    rows_->setCurrentIndex(shown ? 1 : 0);
}

QCoro::Task<void> ChatInput::pickImage() {
    if (!options_.onSendImage) co_return;
    QPointer<ChatInput> self(this);
    std::optional<QString> path;
    try {
        path = co_await hooks_.pickImage(this);
    } catch (...) {
        debugPrint(QStringLiteral("Error picking image: ") + currentExceptionText());
    }
    if (!self || !path) co_return;
    options_.onSendImage(*path);
}

std::optional<QString> ChatInput::mentionQuery(const QString& text, int cursor, bool hasSelection) {
    if (hasSelection || cursor <= 0 || cursor > text.size()) return std::nullopt;
    const QString before = text.left(cursor);
    const qsizetype at = before.lastIndexOf(QLatin1Char('@'));
    if (at < 0) return std::nullopt;
    if (at > 0 && before[at - 1] != QLatin1Char(' ') && before[at - 1] != QLatin1Char('\n') &&
        before[at - 1] != QChar::ParagraphSeparator)
        return std::nullopt;
    const QString query = before.mid(at + 1);
    if (query.contains(QLatin1Char('\n')) || query.contains(QChar::ParagraphSeparator)) return std::nullopt;
    return query;
}

std::optional<std::vector<qint64>> ChatInput::survivingMentionIds(const QString& text,
                                                                  const QList<TrackedMention>& tracked) {
    std::vector<qint64> ids;
    for (const TrackedMention& mention : tracked) {
        if (!text.contains(QLatin1Char('@') + mention.name)) continue;
        if (std::find(ids.begin(), ids.end(), mention.userId) == ids.end()) ids.push_back(mention.userId);
    }
    if (ids.empty()) return std::nullopt;
    return ids;
}

QString ChatInput::formatDuration(int seconds) {
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace hm
