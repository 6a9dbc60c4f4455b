#pragma once

#include <QColor>
#include <QString>
#include <functional>

#include <optional>

class QBoxLayout;
class QDialog;
class QLabel;
class QToolButton;
class QWidget;

namespace hm {

// The small pieces the chat sheets build their headers from, so that every sheet looks alike.
namespace chat_sheet_header {

// "Team Chat", "Client Chat": an icon and a bold word on a light tint of the colour.
QWidget* tag(char16_t icon, const QString& text, const QColor& color, QWidget* parent);
// A job's code as a small chip; with an action it reacts to clicks.
QWidget* codeChip(const QString& code, const QString& tooltip, std::function<void()> onTap, QWidget* parent);
QToolButton* iconButton(char16_t icon, const QString& tooltip, const char* objectName, QWidget* parent);
// Opens a page of the application from a chat: a chat in a sheet closes its sheet first.
void openRoute(QWidget* chat, bool embedded, const QString& route);
// Closes what shows the chat: the owner's action, else the sheet around it.
void closeChat(QWidget* chat, const std::function<void()>& onClose);
// The right end of a job chat's header: search, then (when given) an extra button, "View Job" unless the
// job is deleted, "View Client" when the client is known, and close.
struct JobChatActions {
    QString projectId;
    std::optional<QString> clientId;
    bool isProjectDeleted = false;
    bool embedded = false;
    char16_t jobIcon = 0;
    std::function<void()> toggleSearch;
    std::function<void()> onClose;
    QToolButton* extra = nullptr;
};
void addJobChatActions(QBoxLayout* row, QWidget* chat, const JobChatActions& actions);
// Shows `content` as a chat sheet over the window: 90 % of its height, as wide as a phone sheet.
QDialog* showSheet(QWidget* content, QWidget* window, const QString& title);

}  // namespace chat_sheet_header
}  // namespace hm
