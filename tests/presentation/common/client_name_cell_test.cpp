#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <optional>

#include "presentation/common/images/user_avatar.h"
#include "presentation/common/table/client_name_cell.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(ClientNameCell, ShowsAvatarAndTheNameAsPlainText) {
    const QString name = QStringLiteral("<b>Ana</b> Lima");
    ClientNameCell cell(name, std::nullopt, QStringLiteral("—"));
    cell.resize(220, 48);
    cell.show();

    auto* text = test::findByName<QLabel>(&cell, QStringLiteral("clientName"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), name);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);

    // Without a picture address the avatar draws the name's initials.
    auto* avatar = test::findByName<UserAvatar>(&cell, QStringLiteral("clientNameAvatar"));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->initials(), UserAvatar::initials(name));
    EXPECT_FALSE(avatar->hasPicture());
    EXPECT_EQ(avatar->sizeHint(), QSize(28, 28));
    EXPECT_EQ(test::findByName(&cell, QStringLiteral("clientNameFallback")), nullptr);
}

TEST(ClientNameCell, ALongNameDoesNotWidenItsColumn) {
    const ClientNameCell cell(QStringLiteral("Northern Valley Stone Fabrication and Installation Company"),
                              std::nullopt, QStringLiteral("—"));
    EXPECT_LT(cell.minimumSizeHint().width(), 60);
}

TEST(ClientNameCell, CopyPutsTheNameOnTheClipboard) {
    const QString name = QStringLiteral("Maria O'Neil & Sons");
    ClientNameCell cell(name, std::nullopt, QStringLiteral("—"));
    cell.show();
    auto* text = test::findByName<QLabel>(&cell, QStringLiteral("clientName"));
    ASSERT_NE(text, nullptr);
    QApplication::clipboard()->clear();

    text->setSelection(0, static_cast<int>(name.size()));
    test::pressKey(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), name);
}

TEST(ClientNameCell, WithoutANameShowsOnlyTheFallback) {
    for (const std::optional<QString>& name : {std::optional<QString>(), std::optional<QString>(QString())}) {
        ClientNameCell cell(name, QStringLiteral("https://example.invalid/a.png"), QStringLiteral("—"));
        auto* fallback = test::findByName<QLabel>(&cell, QStringLiteral("clientNameFallback"));
        ASSERT_NE(fallback, nullptr);
        EXPECT_EQ(fallback->text(), QStringLiteral("—"));
        EXPECT_EQ(test::findByName(&cell, QStringLiteral("clientNameAvatar")), nullptr);
        EXPECT_EQ(test::findByName(&cell, QStringLiteral("clientName")), nullptr);
    }
}

}  // namespace
}  // namespace hm
