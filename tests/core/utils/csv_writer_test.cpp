#include <gtest/gtest.h>

#include "core/utils/csv_writer.h"

namespace hm {
namespace {

const QByteArray kBom("\xEF\xBB\xBF");

TEST(CsvWriter, WritesUtf8WithAByteOrderMarkAndNewlineRows) {
    CsvWriter writer;
    EXPECT_EQ(writer.bytes(), kBom);
    writer.addRow({"Name", "City", "Total"})
        .addRow({QStringLiteral("Zoë Müller"), "São Paulo", CsvCell::number(QStringLiteral("1200.50"))})
        .addRow({"", "", CsvCell::number(-3)})
        .addRow({});
    EXPECT_EQ(writer.bytes(), kBom + QByteArray("Name,City,Total\n"
                                                "Zo\xC3\xAB M\xC3\xBCller,S\xC3\xA3o Paulo,1200.50\n"
                                                ",,-3\n"
                                                "\n"));
}

TEST(CsvWriter, QuotesCellsAsSpreadsheetsReadThem) {
    struct Case {
        const char* cell;
        const char* written;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"Smith, John", "\"Smith, John\""},
        {"the \"big\" job", "\"the \"\"big\"\" job\""},
        {"\"", "\"\"\"\""},
        {"line one\nline two", "\"line one\nline two\""},
        {"windows\r\nbreak", "\"windows\r\nbreak\""},
        {"carriage\ronly", "\"carriage\ronly\""},
        {"semi;colon and\ttab", "semi;colon and\ttab"},
        {" spaces kept ", " spaces kept "},
        {"", ""},
    };
    for (const Case& c : cases) {
        CsvWriter writer;
        writer.addRow({"a", c.cell, "b"});
        EXPECT_EQ(writer.bytes(), kBom + "a," + QByteArray(c.written) + ",b\n") << c.cell;
    }
}

TEST(CsvWriter, TextThatLooksLikeAFormulaIsNeutralised) {
    struct Case {
        CsvCell cell;
        const char* written;
    };
    const Case cases[] = {
        {"=SUM(A1:A9)", "'=SUM(A1:A9)"},
        {"+1 555 0100", "'+1 555 0100"},
        {"-12", "'-12"},  // as text: a name or note, not an amount
        {"@cmd", "'@cmd"},
        {"=HYPERLINK(\"http://x\",\"a,b\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"a,b\"\")\""},
        {"-\nsecond line", "\"'-\nsecond line\""},
        {"a=b", "a=b"},  // only the first character counts
        {"'=quoted", "'=quoted"},
        {CsvCell::number(QStringLiteral("-12.50")), "-12.50"},
        {CsvCell::number(-7), "-7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvWriter::encodeCell(c.cell), QString::fromUtf8(c.written)) << c.written;
    }
    CsvWriter writer;
    writer.addRow({"=1+2", CsvCell::number(QStringLiteral("+3"))});
    EXPECT_EQ(writer.bytes(), kBom + "'=1+2,+3\n");
}

}  // namespace
}  // namespace hm
