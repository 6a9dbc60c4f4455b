#include "presentation/features/communication/compose_email_content.h"

#include <QRegularExpression>

#include "data/models/crm/client.h"

namespace hm::compose_email {

namespace {

bool usable(const std::optional<QString>& wrapper) {
    return wrapper && wrapper->contains(kBodyMarker);
}

// The strips drop everything of the wrapper but one row of its 600-wide card: no margins, scroll bars,
// card shadow or legal footer, so they sit flush above and below the editor.
const char* const kStripSheet = R"(<style id="compose-strip">
html, body { overflow: hidden !important; height: auto !important; max-height: 100% !important; margin: 0 !important; padding: 0 !important; background: transparent !important; scrollbar-width: none !important; -ms-overflow-style: none !important; }
html::-webkit-scrollbar, body::-webkit-scrollbar { display: none !important; width: 0 !important; height: 0 !important; }
body > table { width: 100% !important; background: transparent !important; }
body > table > tr > td, body > table > tbody > tr > td { padding: 0 !important; }
table[width="600"] { width: 100% !important; max-width: none !important; border-radius: 0 !important; box-shadow: none !important; }
table[style*="margin-top: 20px"] { display: none !important; }
</style>
)";

const char* const kHeaderSheet = R"(<style id="compose-strip-header">
table[width="600"] > tr:not(:first-child), table[width="600"] > tbody > tr:not(:first-child) { display: none !important; }
</style>
)";

const char* const kFooterSheet = R"(<style id="compose-strip-footer">
table[width="600"] > tr:not(:last-child), table[width="600"] > tbody > tr:not(:last-child) { display: none !important; }
table[width="600"] td[style*="padding-bottom: 20px"] { padding-bottom: 0 !important; }
</style>
)";

}  // namespace

QString wrapHtml(const std::optional<QString>& wrapper, const QString& body) {
    if (usable(wrapper)) return QString(*wrapper).replace(kBodyMarker, body);
    return QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>");
}

std::optional<QString> brandingHtml(const std::optional<QString>& wrapper, bool header) {
    if (!usable(wrapper)) return std::nullopt;
    const QString bare = QString(*wrapper).remove(kBodyMarker);
    return injectHeadCss(
        bare, QString::fromUtf8(kStripSheet) + QString::fromUtf8(header ? kHeaderSheet : kFooterSheet));
}

QString injectHeadCss(const QString& document, const QString& sheets) {
    const qsizetype headEnd = document.indexOf(QStringLiteral("</head>"));
    if (headEnd < 0) return sheets + document;
    return QString(document).insert(headEnd, sheets);
}

std::optional<PlaceholderClient> placeholderClientOf(const Client* client) {
    if (!client) return std::nullopt;
    PlaceholderClient values;
    values.name = client->name;
    values.email = client->email.value_or(QString());
    values.phone = client->phone.value_or(client->cell.value_or(QString()));
    return values;
}

QString substitute(const QString& text, const std::optional<PlaceholderClient>& client, bool html) {
    if (!client) return text;
    const auto shown = [html](const QString& value) { return html ? value.toHtmlEscaped() : value; };
    const qsizetype space = client->name.indexOf(QLatin1Char(' '));
    const QString firstName = space < 0 ? client->name : client->name.left(space);
    QString out = text;
    out.replace(QStringLiteral("{{client_name}}"), shown(client->name));
    out.replace(QStringLiteral("{{client_first_name}}"), shown(firstName));
    out.replace(QStringLiteral("{{client_email}}"), shown(client->email));
    out.replace(QStringLiteral("{{client_phone}}"), shown(client->phone));
    return out;
}

bool mentionsAttachment(const QString& bodyHtml) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression mention(QStringLiteral("attach|anexo|anexa|adjunt|allegat"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString text = QString(bodyHtml).replace(tag, QStringLiteral(" "));
    return text.contains(mention);
}

}  // namespace hm::compose_email
