#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/cards/detail_row.h"
#include "presentation/common/cards/info_row.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::findByName;

QLabel* rowPart(QWidget* row, const char* name) {
    return findByName<QLabel>(row, QString::fromLatin1(name));
}

TEST(DetailRow, LabelColumnWeightAndPlainText) {
    DetailRow plain(QStringLiteral("Sent to"), QStringLiteral("<b>ana</b>@acme.test"), 100);
    ASSERT_NE(rowPart(&plain, "DetailRowLabel"), nullptr);
    EXPECT_EQ(rowPart(&plain, "DetailRowLabel")->width(), 100);
    EXPECT_EQ(rowPart(&plain, "DetailRowValue")->textFormat(), Qt::PlainText);
    EXPECT_EQ(rowPart(&plain, "DetailRowValue")->font().weight(), QFont::Normal);
    EXPECT_EQ(plain.layout()->contentsMargins(), QMargins(0, 0, 0, 8));

    DetailRowOptions iconOnly;
    iconOnly.icon = 0xe0be;
    DetailRow noLabel(QStringLiteral("hidden"), QStringLiteral("value"), 0, iconOnly);
    EXPECT_EQ(rowPart(&noLabel, "DetailRowLabel"), nullptr) << "a width of 0 hides the label";
    EXPECT_NE(rowPart(&noLabel, "DetailRowIcon"), nullptr);

    struct Case {
        QColor color;
        std::optional<int> weight;
        int expected;
    };
    const Case cases[] = {
        {Qt::red, std::nullopt, QFont::DemiBold},
        {Qt::red, QFont::Light, QFont::Light},
        {QColor(), QFont::Bold, QFont::Bold},
    };
    for (const Case& c : cases) {
        DetailRowOptions options;
        options.valueColor = c.color;
        options.valueWeight = c.weight;
        DetailRow row(QStringLiteral("Total"), QStringLiteral("12.00"), 120, options);
        EXPECT_EQ(rowPart(&row, "DetailRowValue")->font().weight(), c.expected);
    }
}

TEST(DetailRow, LongValuesWrapWithoutSqueezingTheLabel) {
    QWidget host;
    host.setFixedWidth(260);
    auto* column = new QVBoxLayout(&host);
    auto* row = new DetailRow(QStringLiteral("Notes"), QString(200, u'x').replace(20, 1, u' '), 120);
    column->addWidget(row);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_EQ(rowPart(row, "DetailRowLabel")->width(), 120);
    EXPECT_TRUE(rowPart(row, "DetailRowValue")->wordWrap());
    EXPECT_LE(row->width(), 260);
}

TEST(InfoRow, CopyButtonOnlyForAValueWithText) {
    InfoRowOptions copyable;
    copyable.copyable = true;
    InfoRow blank(QStringLiteral("Fax"), QStringLiteral("   "), 0xe0cd, copyable);
    EXPECT_EQ(findByName<QToolButton>(&blank, QStringLiteral("InfoRowCopy")), nullptr);

    InfoRow phone(QStringLiteral("Phone"), QStringLiteral("+1 555 0100"), 0xe0cd, copyable);
    auto* copy = findByName<QToolButton>(&phone, QStringLiteral("InfoRowCopy"));
    ASSERT_NE(copy, nullptr);
    copy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("+1 555 0100"));

    InfoRow plain(QStringLiteral("Tax ID"), QStringLiteral("<i>12</i>"), 0xe0cd);
    EXPECT_EQ(findByName<QToolButton>(&plain, QStringLiteral("InfoRowCopy")), nullptr);
    EXPECT_EQ(rowPart(&plain, "InfoRowValue")->textFormat(), Qt::PlainText);
    EXPECT_EQ(rowPart(&plain, "InfoRowValue")->font().weight(), QFont::Medium);
}

TEST(InfoRow, ATapRunsTheActionAndMaxLinesCapsTheHeight) {
    int taps = 0;
    InfoRowOptions tappable;
    tappable.onTap = [&taps] { ++taps; };
    InfoRow website(QStringLiteral("Website"), QStringLiteral("acme.test"), 0xe80b, tappable);
    website.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&website));
    QTest::mouseClick(&website, Qt::LeftButton, {}, website.rect().center());
    QTest::keyClick(&website, Qt::Key_Return);
    EXPECT_EQ(taps, 2);

    const QString address = QStringLiteral("1 Quarry Road\nSuite 4\nStonefield\nNorth County\nUSA");
    InfoRowOptions capped;
    capped.maxLines = 3;
    InfoRow three(QStringLiteral("Address"), address, 0xe55f, capped);
    InfoRow all(QStringLiteral("Address"), address, 0xe55f);
    EXPECT_LT(rowPart(&three, "InfoRowValue")->maximumHeight(),
              rowPart(&all, "InfoRowValue")->sizeHint().height());
}

TEST(DetailAndInfoRows, RenderOffscreen) {
    QWidget sheet;
    sheet.setFixedWidth(420);
    auto* column = new QVBoxLayout(&sheet);
    DetailRowOptions total;
    total.valueColor = QColor(0x21, 0x96, 0xF3);
    column->addWidget(new DetailRow(QStringLiteral("Subtotal"), QStringLiteral("1,200.00"), 120));
    column->addWidget(new DetailRow(QStringLiteral("Total"), QStringLiteral("1,296.00"), 120, total));
    column->addWidget(new DetailRow(QStringLiteral("Notes"),
                                    QStringLiteral("Template stays on site until the sink cut-out is checked "
                                                   "against the fitter's drawing."),
                                    120));
    InfoRowOptions copyable;
    copyable.copyable = true;
    column->addWidget(
        new InfoRow(QStringLiteral("Email"), QStringLiteral("<b>ana</b>@acme.test"), 0xe0be, copyable));
    InfoRowOptions capped;
    capped.maxLines = 3;
    column->addWidget(new InfoRow(QStringLiteral("Address"),
                                  QStringLiteral("1 Quarry Road\nSuite 4\nStonefield\nNorth County"), 0xe55f,
                                  capped));
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(test::grabToPng(&sheet, dir + QStringLiteral("/detail_and_info_rows.png")));
    }
}

}  // namespace
}  // namespace hm
