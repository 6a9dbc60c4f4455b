#include "presentation/common/quickbooks/qb_doc_row.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/quickbooks/qb_check_texts.h"
#include "presentation/common/quickbooks/qb_open_button.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
using L = AppLocalizations;
}

QbDocRow::QbDocRow(const QbOnlyRow& row, bool showMoney, const std::function<QString(double)>& formatMoney,
                   bool sandbox, bool importing, std::function<void()> onImport, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("qbDocRow"));
    const QColor muted = AppTheme::current().scheme.onSurfaceVariant;
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 4, 0, 4);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QString title = qbOnlyEntityLabel(row);
    if (row.docNumber && !row.docNumber->isEmpty()) title += u' ' + *row.docNumber;
    auto* titleLabel = new QLabel(title);
    titleLabel->setTextFormat(Qt::PlainText);
    styleLabel(titleLabel, TextRole::bodySmall, {}, 500);
    texts->addWidget(titleLabel);
    QStringList parts;
    if (row.txnDate) {
        const QDate date = QDate::fromString(row.txnDate->left(10), Qt::ISODate);
        if (date.isValid()) parts << QLocale().toString(date, QLocale::ShortFormat);
    }
    parts << (showMoney ? formatMoney(row.amount) : QStringLiteral("***"));
    if (row.voided) parts << uiText(&L::qbCustomerDocsVoided, "Voided in QuickBooks");
    auto* detail = new QLabel(parts.join(QStringLiteral(" · ")));
    detail->setObjectName(QStringLiteral("qbDocRowDetail"));
    detail->setTextFormat(Qt::PlainText);
    styleLabel(detail, TextRole::labelSmall, muted);
    texts->addWidget(detail);
    if (row.inApp) {
        const QColor green = qbCheckColor(kQbCheckGreen);
        auto* inApp = new QHBoxLayout;
        auto* icon = new QLabel;
        icon->setPixmap(glyphPixmap(Glyph::checkCircleOutline, 14, green));
        inApp->addWidget(icon);
        QString text = uiText(&L::qbCustomerDocsInApp, "In the app");
        if (row.localNumber && !row.localNumber->isEmpty()) text += QStringLiteral(" · ") + *row.localNumber;
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        styleLabel(label, TextRole::labelSmall, green);
        inApp->addWidget(label, 1);
        texts->addLayout(inApp);
    }
    line->addLayout(texts, 1);
    line->addWidget(new QbOpenButton(qbOnlyDocPath(row), sandbox, {}, this));
    if (importable(row)) {
        auto* import = new QToolButton;
        import->setObjectName(QStringLiteral("qbDocRowImport"));
        import->setAutoRaise(true);
        import->setToolTip(uiText(&L::qbOnlyImport, "Import into the app"));
        import->setIcon(glyphIcon(Glyph::download, 16, qbCheckColor(kQbCheckAmber)));
        import->setEnabled(!importing);
        if (importing) import->setText(QStringLiteral("…"));
        connect(import, &QToolButton::clicked, this, [onImport = std::move(onImport)] {
            if (onImport) onImport();
        });
        line->addWidget(import);
    }
}

}  // namespace hm
