#include "presentation/features/billing/editor/invoice_attachments_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "data/json/json.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString invoiceAttachmentText(const Json& attachment, const char* key) {
    const auto it = attachment.find(key);
    return it != attachment.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                     : QString();
}

char16_t invoiceAttachmentGlyph(const Json& attachment) {
    const auto it = attachment.find("mime_type");
    if (it == attachment.end() || !it->is_string()) return 0xe226;  // paper clip
    const QString type = QString::fromStdString(it->get<std::string>());
    if (type.startsWith(u"image/")) return 0xe3f4;  // picture
    if (type == u"application/pdf") return 0xe415;  // PDF document
    return 0xe24d;                                  // plain file
}

}  // namespace

QString invoiceAttachmentMimeType(const QString& fileName) {
    const QString extension = fileName.mid(fileName.lastIndexOf(u'.') + 1).toLower();
    if (extension == u"pdf") return QStringLiteral("application/pdf");
    if (extension == u"jpg" || extension == u"jpeg") return QStringLiteral("image/jpeg");
    if (extension == u"png") return QStringLiteral("image/png");
    if (extension == u"doc") return QStringLiteral("application/msword");
    if (extension == u"docx")
        return QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document");
    return QStringLiteral("application/octet-stream");
}

InvoiceAttachmentsSection::InvoiceAttachmentsSection(const std::vector<JsonValue>& attachments, Setup setup,
                                                     QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("invoiceAttachments"));
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (setup.onJobPhotos) {
        auto* photos = new QPushButton(glyphIcon(0xe413, 18, colors[u"primary"]), setup.jobPhotosLabel, this);
        photos->setObjectName(QStringLiteral("invoiceJobPhotosButton"));
        photos->setProperty("hmVariant", QStringLiteral("text"));
        photos->setCursor(Qt::PointingHandCursor);
        connect(photos, &QPushButton::clicked, this, [onJobPhotos = setup.onJobPhotos] { onJobPhotos(); });
        buttons->addWidget(photos);
    }
    if (setup.uploading) {
        auto* busy = new QProgressBar(this);
        busy->setObjectName(QStringLiteral("invoiceUploading"));
        busy->setRange(0, 0);
        busy->setFixedSize(20, 20);
        busy->setTextVisible(false);
        buttons->addWidget(busy);
    } else {
        auto* add = new QPushButton(glyphIcon(0xe226, 18, colors[u"primary"]), texts.addAttachment(), this);
        add->setObjectName(QStringLiteral("invoiceAddAttachment"));
        add->setProperty("hmVariant", QStringLiteral("text"));
        add->setCursor(Qt::PointingHandCursor);
        connect(add, &QPushButton::clicked, this, [onAdd = setup.onAdd] {
            if (onAdd) onAdd();
        });
        buttons->addWidget(add);
    }
    column->addLayout(buttons);
    auto* helper = new QLabel(texts.invoiceAttachmentsHelper(), this);
    helper->setWordWrap(true);
    styleLabel(helper, TextRole::bodySmall, colors[u"muted"]);
    column->addWidget(helper);
    column->addSpacing(4);
    if (attachments.empty()) {
        auto* none = new QLabel(texts.noAttachments(), this);
        none->setObjectName(QStringLiteral("invoiceNoAttachments"));
        styleLabel(none, TextRole::bodyMedium, colors[u"muted"]);
        column->addSpacing(8);
        column->addWidget(none);
        column->addSpacing(8);
        return;
    }
    for (int i = 0; i < static_cast<int>(attachments.size()); ++i) {
        const Json& attachment = attachments[size_t(i)].get();
        const QString url = attachment.is_object() ? invoiceAttachmentText(attachment, "url") : QString();
        auto* row = new TappableRow(false, this);
        row->setObjectName(QStringLiteral("invoiceAttachment%1").arg(i));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(4, 4, 4, 4);
        auto* icon = new QLabel(row);
        icon->setPixmap(glyphPixmap(attachment.is_object() ? invoiceAttachmentGlyph(attachment) : 0xe226, 20,
                                    colors[u"primary"]));
        line->addWidget(icon);
        auto* name = new QLabel(row);
        name->setTextFormat(Qt::PlainText);
        const QString text = attachment.is_object() ? invoiceAttachmentText(attachment, "name") : QString();
        name->setText(name->fontMetrics().elidedText(text, Qt::ElideRight, 420));
        name->setToolTip(text);
        line->addWidget(name, 1);
        auto* remove = new QToolButton(row);
        remove->setObjectName(QStringLiteral("invoiceAttachmentRemove"));
        remove->setIcon(glyphIcon(0xe5cd, 18, colors[u"muted"]));
        remove->setAutoRaise(true);
        connect(remove, &QToolButton::clicked, this, [onRemove = setup.onRemove, i] {
            if (onRemove) onRemove(i);
        });
        line->addWidget(remove);
        if (!url.isEmpty() && setup.onOpen) {
            connect(row, &TappableRow::clicked, this, [onOpen = setup.onOpen, url] { onOpen(QUrl(url)); });
        }
        column->addWidget(row);
    }
}

}  // namespace hm
