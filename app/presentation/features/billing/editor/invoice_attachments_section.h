#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "data/json/json_value.h"

class QUrl;

namespace hm {

// The "mime_type" the invoice editor gives an uploaded file, by its extension.
QString invoiceAttachmentMimeType(const QString& fileName);

// The attached files of an invoice: one row per file (opening its address), the job-photos and upload
// buttons, and a note while there is none.
class InvoiceAttachmentsSection : public QWidget {
public:
    struct Setup {
        bool uploading = false;
        std::function<void()> onAdd;
        std::function<void(int)> onRemove;
        std::function<void()> onJobPhotos;  // absent while the invoice has no job
        std::function<void(const QUrl&)> onOpen;
        QString jobPhotosLabel;
    };
    InvoiceAttachmentsSection(const std::vector<JsonValue>& attachments, Setup setup,
                              QWidget* parent = nullptr);
};

}  // namespace hm
