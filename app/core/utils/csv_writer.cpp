#include "core/utils/csv_writer.h"

namespace hm {
namespace {

constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

bool startsLikeAFormula(const QString& text) {
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@';
}

bool needsCsvQuotes(const QString& text) {
    for (const QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') return true;
    }
    return false;
}

}  // namespace

QString CsvWriter::encodeCell(const CsvCell& cell) {
    QString text = cell.value();
    if (cell.isText() && startsLikeAFormula(text)) text.prepend(u'\'');
    if (!needsCsvQuotes(text)) return text;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

CsvWriter& CsvWriter::addRow(const QList<CsvCell>& cells) {
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0) line += u',';
        line += encodeCell(cells[i]);
    }
    line += u'\n';
    rows_ += line.toUtf8();
    return *this;
}

QByteArray CsvWriter::bytes() const {
    return QByteArray(kUtf8ByteOrderMark) + rows_;
}

}  // namespace hm
