#include "support/sample_pdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace hm::test {

QByteArray samplePdf(const QStringList& pageTexts) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (qsizetype i = 0; i < pageTexts.size(); ++i) {
        if (i > 0) writer.newPage();
        painter.drawText(QPointF(200, 200), pageTexts[i]);
    }
    painter.end();
    return bytes;
}

}  // namespace hm::test
