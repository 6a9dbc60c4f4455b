#include "presentation/features/quotes/quote_photo_picker.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoro/QCoroTask>

#include "l10n/app_localizations.h"
#include "presentation/features/quotes/quote_photo_picker_l10n.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

ProjectFile jobPhoto(const char* id, const char* name) {
    ProjectFile file;
    file.id = QString::fromUtf8(id);
    file.originalName = QString::fromUtf8(name);
    file.url = QStringLiteral("http://127.0.0.1:9/") + file.id + QStringLiteral(".jpg");
    return file;
}

QuotePhotoPicker* openPhotoPicker(QWidget& window) {
    QuotePhotoPicker* picker = nullptr;
    test::waitUntil([&] { return (picker = window.findChild<QuotePhotoPicker*>()) && picker->isVisible(); });
    return picker;
}

class QuotePhotoPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(900, 700);
        window_.show();
    }
    QWidget window_;
    const QList<ProjectFile> photos_{jobPhoto("p1", "kitchen.jpg"), jobPhoto("p2", "island.jpg"),
                                     jobPhoto("p3", "sink.jpg")};
};

TEST_F(QuotePhotoPickerTest, DoneReturnsTheToggledSelectionInOrderKeepingIdsOfGonePhotos) {
    const QStringList chosen{QStringLiteral("gone"), QStringLiteral("p2")};
    auto task = pickQuotePhotos(&window_, photos_, chosen);
    QuotePhotoPicker* picker = openPhotoPicker(window_);
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->tiles().size(), 3);
    EXPECT_FALSE(picker->tiles()[0]->isChecked());
    EXPECT_TRUE(picker->tiles()[1]->isChecked());
    EXPECT_EQ(picker->tiles()[0]->accessibleName(), QStringLiteral("kitchen.jpg"));
    ASSERT_TRUE(test::click(picker->tiles()[2]));
    ASSERT_TRUE(test::click(picker->tiles()[1]));
    EXPECT_TRUE(picker->tiles()[2]->isChecked());
    EXPECT_FALSE(picker->tiles()[1]->isChecked());
    ASSERT_TRUE(test::click(test::findByName(picker, QStringLiteral("quotePhotosDone"))));
    const std::optional<QStringList> answer = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, (QStringList{QStringLiteral("gone"), QStringLiteral("p3")}));
    EXPECT_EQ(chosen, (QStringList{QStringLiteral("gone"), QStringLiteral("p2")}));
}

TEST_F(QuotePhotoPickerTest, CancelAfterTickingReturnsNothing) {
    auto task = pickQuotePhotos(&window_, photos_, {QStringLiteral("p1")});
    QuotePhotoPicker* picker = openPhotoPicker(window_);
    ASSERT_TRUE(picker);
    ASSERT_TRUE(test::click(picker->tiles()[1]));
    ASSERT_TRUE(test::click(test::findByName(picker, QStringLiteral("quotePhotosCancel"))));
    EXPECT_EQ(QCoro::waitFor(std::move(task)), std::nullopt);
}

TEST_F(QuotePhotoPickerTest, AJobWithoutPhotosShowsOnlyTheEmptyTextAndDoneKeepsTheGivenIds) {
    auto task = pickQuotePhotos(&window_, {}, {QStringLiteral("old")});
    QuotePhotoPicker* picker = openPhotoPicker(window_);
    ASSERT_TRUE(picker);
    EXPECT_TRUE(test::findByText(picker, QStringLiteral("This job has no photos yet.")));
    EXPECT_FALSE(test::findByText(picker, QStringLiteral("Tap the photos the client should see.")));
    EXPECT_TRUE(picker->tiles().isEmpty());
    ASSERT_TRUE(test::click(test::findByName(picker, QStringLiteral("quotePhotosDone"))));
    EXPECT_EQ(QCoro::waitFor(std::move(task)),
              std::optional<QStringList>(QStringList{QStringLiteral("old")}));
}

TEST(QuotePhotoPickerL10n, CountAndMissingTextsInEachLanguage) {
    const AppLocalizations en = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    const AppLocalizations pt = AppLocalizations::forLanguageTag(QStringLiteral("pt"));
    const AppLocalizations es = AppLocalizations::forLanguageTag(QStringLiteral("es"));
    EXPECT_EQ(QuotePhotoPickerL10n(en).quotePhotosCount(1),
              QStringLiteral("1 photo, on its own page after the estimate"));
    EXPECT_EQ(QuotePhotoPickerL10n(en).quotePhotosCount(3),
              QStringLiteral("3 photos, one per page after the estimate"));
    EXPECT_EQ(QuotePhotoPickerL10n(pt).quotePhotosCount(0),
              QStringLiteral("0 fotos, uma por página depois do orçamento"));
    EXPECT_EQ(
        QuotePhotoPickerL10n(es).quotePhotosMissing({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}),
        QStringLiteral("No se pudo agregar a.jpg, b.jpg al PDF. Elige las fotos de nuevo o déjalas fuera."));
    EXPECT_EQ(QuotePhotoPickerL10n(pt).quotePhotosDone(), QStringLiteral("Pronto"));
}

}  // namespace
}  // namespace hm
