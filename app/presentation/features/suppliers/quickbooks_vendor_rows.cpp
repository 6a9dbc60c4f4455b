#include "presentation/features/suppliers/quickbooks_vendor_rows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/json/json.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
QList<Json> quickBooksVendorRows(const Json& answer) {
    QList<Json> rows;
    if (!answer.is_object()) return rows;
    const auto it = answer.find("data");
    if (it == answer.end() || !it->is_array()) return rows;
    for (const Json& row : *it)
        if (row.is_object()) rows.append(row);
    return rows;
}

QWidget* quickBooksVendorRowView(const Json& vendor, bool showLinkedWarning, QWidget* context) {
    const HmColors& colors = hmColors(context);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 6, 8, 6);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    QString name = jsonMapText(vendor, "name");
    if (name.isEmpty()) name = jsonMapText(vendor, "company");
    auto* title = new QLabel(name);
    title->setTextFormat(Qt::PlainText);
    styleLabel(title, TextRole::bodyMedium, {}, QFont::Medium);
    column->addWidget(title);
    const QString email = jsonMapText(vendor, "email");
    if (!email.isEmpty()) {
        auto* mail = new QLabel(email);
        mail->setTextFormat(Qt::PlainText);
        styleLabel(mail, TextRole::bodySmall, colors[u"muted"]);
        column->addWidget(mail);
    }
    if (showLinkedWarning && !jsonMapText(vendor, "linkedSupplierId").isEmpty()) {
        auto* warning = new QLabel(QStringLiteral("⚠️ ") +
                                   uiTexts().alreadyLinkedTo(jsonMapText(vendor, "supplierName")));
        warning->setTextFormat(Qt::PlainText);
        styleLabel(warning, TextRole::bodySmall, colors[u"danger"]);
        column->addWidget(warning);
    }
    layout->addLayout(column, 1);
    auto* id = new QLabel(QStringLiteral("#") + jsonMapText(vendor, "id"));
    id->setTextFormat(Qt::PlainText);
    styleLabel(id, TextRole::bodySmall, colors[u"muted"]);
    layout->addWidget(id);
    return row;
}

}  // namespace hm
