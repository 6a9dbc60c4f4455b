#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "presentation/features/contracts/contract_detail_screen.h"

namespace hm {
namespace {

TEST(ContractDetailScreen, WritesColoursAsSixHexDigits) {
    EXPECT_EQ(ContractDetailScreen::colorToHex(Qt::white), "#ffffff");
    EXPECT_EQ(ContractDetailScreen::colorToHex(QColor(0x12, 0x0a, 0xbc, 0x40)), "#120abc");
    const QString page =
        ContractDetailScreen::contractDocument("<p>x</p>", Qt::black, QColor(0xcc, 0xcc, 0xcc));
    EXPECT_TRUE(page.contains("color: #000000"));
    EXPECT_TRUE(page.contains("border: 1px solid #cccccc"));
    EXPECT_TRUE(page.endsWith("<body><p>x</p></body></html>"));
}

}  // namespace
}  // namespace hm
