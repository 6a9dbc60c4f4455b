#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace hm {

// A document the PDF generator built: the file, the name it is offered under, and the attachments it could
// not place into it (so the caller can say so).
struct QuotePdfBuildResult {
    QByteArray bytes;
    QString fileName;               // with ".pdf"
    QStringList failedAttachments;  // the names of the attachment images that could not be added
    bool operator==(const QuotePdfBuildResult&) const = default;
};

}  // namespace hm
