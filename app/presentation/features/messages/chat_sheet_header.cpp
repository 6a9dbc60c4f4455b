#include "presentation/features/messages/chat_sheet_header.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/actions/labeled_icon_action.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm::chat_sheet_header {

namespace {

class ChatCodeChip : public QLabel {
public:
    ChatCodeChip(const QString& code, std::function<void()> onTap, QWidget* parent)
        : QLabel(code, parent), onTap_(std::move(onTap)) {
        setObjectName(QStringLiteral("chatCodeChip"));
        setTextFormat(Qt::PlainText);
        const ColorScheme& scheme = AppTheme::current().scheme;
        setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: %2; border-radius: 6px; padding: 1px 6px; "
                           "font-size: 11px; font-weight: 600; }")
                .arg(scheme.surfaceContainerHighest.name(), scheme.onSurfaceVariant.name()));
        if (onTap_) setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (onTap_ && event->button() == Qt::LeftButton) onTap_();
    }

private:
    std::function<void()> onTap_;
};

}  // namespace

QWidget* tag(char16_t icon, const QString& text, const QColor& color, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("chatSheetTag"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#chatSheetTag { background: %1; border-radius: 6px; }")
                           .arg(AppColors::css(AppColors::withAlpha(color, 0.12))));
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(6, 2, 8, 2);
    row->setSpacing(4);
    auto* glyph = new QLabel(box);
    glyph->setPixmap(glyphPixmap(icon, 12, color));
    row->addWidget(glyph);
    auto* label = new QLabel(text, box);
    styleLabel(label, TextRole::labelSmall, color, QFont::Bold);
    row->addWidget(label);
    return box;
}

QWidget* codeChip(const QString& code, const QString& tooltip, std::function<void()> onTap, QWidget* parent) {
    auto* chip = new ChatCodeChip(code, std::move(onTap), parent);
    chip->setToolTip(tooltip);
    return chip;
}

QToolButton* iconButton(char16_t icon, const QString& tooltip, const char* objectName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(icon, 22, AppTheme::current().scheme.onSurfaceVariant));
    button->setToolTip(tooltip);
    return button;
}

void openRoute(QWidget* chat, bool embedded, const QString& route) {
    if (embedded) {
        navigateFromShell(route, true);
        return;
    }
    QPointer<QWidget> sheet = chat->window();
    if (auto* dialog = qobject_cast<QDialog*>(sheet.data())) dialog->close();
    // After the sheet has gone.
    QTimer::singleShot(0, qApp, [route] { navigateFromShell(route, true); });
}

void closeChat(QWidget* chat, const std::function<void()>& onClose) {
    if (onClose) {
        onClose();
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(chat->window())) dialog->close();
}

void addJobChatActions(QBoxLayout* row, QWidget* chat, const JobChatActions& actions) {
    const AppLocalizations& t = uiTexts();
    QWidget* header = row->parentWidget();
    QToolButton* search = iconButton(Glyph::search, t.searchMessages(), "chatSearch", header);
    QObject::connect(search, &QToolButton::clicked, header, [toggle = actions.toggleSearch] { toggle(); });
    row->addWidget(search);
    if (actions.extra) row->addWidget(actions.extra);
    const bool embedded = actions.embedded;
    if (!actions.isProjectDeleted) {
        const QString route = QStringLiteral("/projects/detail/") + actions.projectId;
        row->addWidget(new LabeledIconAction(
            actions.jobIcon ? actions.jobIcon : Glyph::folder, t.viewProject(),
            [chat, embedded, route] { openRoute(chat, embedded, route); }, header));
    }
    if (actions.clientId) {
        const QString route = QStringLiteral("/clients/detail/") + *actions.clientId;
        row->addWidget(new LabeledIconAction(
            Glyph::person, t.viewClient(), [chat, embedded, route] { openRoute(chat, embedded, route); },
            header));
    }
    QToolButton* close = iconButton(Glyph::close, t.close(), "chatClose", header);
    QObject::connect(close, &QToolButton::clicked, header,
                     [chat, onClose = actions.onClose] { closeChat(chat, onClose); });
    row->addWidget(close);
}

QDialog* showSheet(QWidget* content, QWidget* window, const QString& title) {
    auto* sheet = new QDialog(window);
    sheet->setObjectName(QStringLiteral("chatSheet"));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowTitle(title);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    content->setParent(sheet);
    column->addWidget(content);
    const int height = window ? window->height() : 720;
    sheet->resize(560, std::max(480, int(height * 0.9)));
    sheet->open();
    return sheet;
}

}  // namespace hm::chat_sheet_header
