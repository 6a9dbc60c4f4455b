#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "core/config/features.h"
#include "l10n/app_localizations.h"
#include "presentation/features/prequalification/prequalification_entry.h"
#include "presentation/features/prequalification/prequalification_l10n.h"

namespace hm {
namespace {

class PrequalificationSwitchList {
public:
    explicit PrequalificationSwitchList(const QString& list) : list_(list) {
        Features::setListForTesting(&list_);
    }
    ~PrequalificationSwitchList() { Features::setListForTesting(nullptr); }

private:
    QString list_;
};

TEST(PrequalificationEntry, ShowsItsButtonOnlyWithTheSwitchOnAndAPageToOpen) {
    QStringList opened;
    const PrequalificationEntry::OpenSheet open = [&](const QString& id, const QString& name) {
        opened << id + u'/' + name;
    };
    {
        PrequalificationSwitchList off(QStringLiteral("materials"));
        PrequalificationEntry entry("s1", "Alder Stone", open);
        EXPECT_TRUE(entry.isHidden());
        EXPECT_FALSE(entry.findChild<QPushButton*>());
    }
    PrequalificationSwitchList on(QStringLiteral("materials,prequalification"));
    PrequalificationEntry withoutPage("s1", "Alder Stone", {});
    EXPECT_TRUE(withoutPage.isHidden());
    PrequalificationEntry entry("s1", "Alder Stone", open);
    auto* button = entry.findChild<QPushButton*>(QStringLiteral("prequalification-open"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), "Prequalification");
    EXPECT_GE(button->minimumHeight(), 56);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{"s1/Alder Stone"});
}

TEST(PrequalificationEntry, TextsFollowTheLanguageAndKeepUnknownKeys) {
    const PrequalificationL10n portuguese(AppLocalizations::forLanguageTag("pt-BR"));
    const PrequalificationL10n spanish(AppLocalizations::forLanguageTag("es"));
    EXPECT_EQ(portuguese.pq("open"), "Pré-qualificação");
    EXPECT_EQ(spanish.pq("kind-yes_no"), "Sí o no");
    EXPECT_EQ(portuguese.pq("notes"), "Observações");
    EXPECT_EQ(spanish.pq("no-such-key"), "no-such-key");
}

}  // namespace
}  // namespace hm
