#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace hm {

struct Client;

// What the compose dialog shows around the body while a mail is written: the company's branded wrapper
// with the body in place, its header and footer strips, and a template filled with the client's details.
// The mail itself goes out with the body alone; the backend frames it.
namespace compose_email {

inline const QString kBodyMarker = QStringLiteral("__EMAIL_BODY_PLACEHOLDER__");

// The whole mail: the wrapper with every marker replaced by the body, or the body in a bare document when
// there is no wrapper (or it lacks the marker).
QString wrapHtml(const std::optional<QString>& wrapper, const QString& body);

// The wrapper without its body, styled to show only the main card's first row (header) or last row
// (footer); none without a usable wrapper.
std::optional<QString> brandingHtml(const std::optional<QString>& wrapper, bool header);

// The style sheets right before the document's first "</head>", or before the whole document without one.
QString injectHeadCss(const QString& document, const QString& sheets);

// The client placeholders filled in. For HTML the client's name, e-mail and phone are escaped, so a name
// such as "<b>Ann</b>" shows as written instead of becoming markup. Without a client the text is unchanged.
struct PlaceholderClient {
    QString name;
    QString email;
    QString phone;  // the phone, else the cell phone
};
std::optional<PlaceholderClient> placeholderClientOf(const Client* client);
QString substitute(const QString& text, const std::optional<PlaceholderClient>& client, bool html);

// The body's text outside its tags speaks of an attachment ("attach", "anexo", "adjunt", ... anywhere).
bool mentionsAttachment(const QString& bodyHtml);

}  // namespace compose_email
}  // namespace hm
