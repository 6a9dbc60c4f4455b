#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <utility>

namespace hm {

// One cell of a CSV row. A text cell is data from people (names, notes, descriptions) and is guarded
// against spreadsheet formulas; a number cell is text the program formatted itself and is written as is,
// so that "-12.50" stays a negative number.
class CsvCell {
public:
    CsvCell(const QString& text) : value_(text) {}                  // NOLINT: a text cell is the usual case
    CsvCell(const char* text) : value_(QString::fromUtf8(text)) {}  // NOLINT
    static CsvCell number(qint64 value) { return CsvCell(QString::number(value), false); }
    static CsvCell number(const QString& formatted) { return CsvCell(formatted, false); }

    const QString& value() const { return value_; }
    bool isText() const { return text_; }

private:
    CsvCell(QString value, bool text) : value_(std::move(value)), text_(text) {}

    QString value_;
    bool text_ = true;
};

// Builds a CSV file for spreadsheets: UTF-8 with a byte-order mark (so that accented names open correctly),
// every row ended by "\n", cells quoted as RFC 4180 asks (a cell holding a comma, a quote, CR or LF is put
// in quotes, its quotes doubled). A text cell that begins with "=", "+", "-" or "@" gets a leading "'":
// a spreadsheet would otherwise run it as a formula, and a client's name must never do that.
class CsvWriter {
public:
    CsvWriter& addRow(const QList<CsvCell>& cells);
    QByteArray bytes() const;

    // One cell as it stands in the file.
    static QString encodeCell(const CsvCell& cell);

private:
    QByteArray rows_;
};

}  // namespace hm
