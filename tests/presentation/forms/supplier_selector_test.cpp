#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "presentation/common/forms/input_box.h"
#include "presentation/common/forms/searchable_dropdown_field.h"
#include "presentation/common/forms/searchable_sheet.h"
#include "presentation/common/selectors/supplier_selector_field.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

Supplier supplier(const char* id, const char* name) {
    Supplier s;
    s.id = QString::fromLatin1(id);
    s.name = QString::fromLatin1(name);
    return s;
}

// The backend's supplier list filtered by name, and a supplier form that saves what it is asked to.
struct FakeSuppliers {
    QList<Supplier> all{supplier("s1", "Granite Depot"), supplier("s2", "Stone Cutters")};
    QStringList searches;
    QList<std::optional<QString>> formNames;
    int invalidations = 0;
    bool formSaves = true;

    SupplierSelectorSource source() {
        SupplierSelectorSource s;
        s.searchSuppliers = [this](const QString& query, auto publish) {
            searches << query;
            QList<Supplier> found;
            for (const Supplier& each : all)
                if (each.name.contains(query, Qt::CaseInsensitive)) found << each;
            publish(SupplierSelectorSource::SuppliersState::data(found));
        };
        s.createSupplier = [this](const std::optional<QString>& name, auto done) {
            formNames << name;
            if (!formSaves) return done(std::nullopt);
            Supplier created = supplier("s9", name ? name->toUtf8().constData() : "New supplier");
            all << created;
            done(created);
        };
        s.invalidateSuppliers = [this] { ++invalidations; };
        return s;
    }
};

TEST(SupplierSelectorField, SubtitleAndCategoryLabels) {
    EXPECT_EQ(SupplierSelectorField::categoryLabel(QStringLiteral("equipment_rental")),
              QStringLiteral("Equipment rental"));
    EXPECT_EQ(SupplierSelectorField::categoryLabel(QStringLiteral("lumber")), QStringLiteral("Other"));
}

TEST(SupplierSelectorField, SearchesPicksAndCreatesWithTheTypedName) {
    FakeSuppliers data;
    data.all[0].categories = QStringList{"materials", "services"};
    data.all[0].city = QStringLiteral("Austin");
    data.all[1].isSystem = true;
    QList<std::optional<QString>> chosen;
    SupplierSelectorOptions options;
    options.supplierName = QStringLiteral("Granite Depot");  // a name alone marks no row
    options.onChanged = [&](const std::optional<Supplier>& s) {
        chosen << (s ? std::optional<QString>(s->id) : std::nullopt);
    };
    QWidget window;
    window.resize(600, 800);
    auto* column = new QVBoxLayout(&window);
    auto* field = new SupplierSelectorField(options, data.source(), &window);
    column->addWidget(field);
    window.show();
    EXPECT_EQ(field->displayName(), std::optional<QString>(QStringLiteral("Granite Depot")));

    field->picker()->openSheet();
    SearchableSheet* sheet = field->picker()->sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(data.searches, QStringList{""}) << "an empty query lists every supplier";
    ASSERT_EQ(sheet->itemRows().size(), 2);
    auto* subtitle = test::findByName<QLabel>(sheet->itemRows()[0], QStringLiteral("SupplierTileSubtitle"));
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->text(), QStringLiteral("Materials, Services - Austin"));
    EXPECT_NE(test::findByName<QLabel>(sheet->itemRows()[1], QStringLiteral("SupplierSystemChip")), nullptr);

    test::typeText(sheet->searchBox(), QStringLiteral("Quarry Co"));
    ASSERT_TRUE(test::waitUntil([&] { return data.searches.last() == u"Quarry Co"; }));
    sheet->createNew();
    EXPECT_EQ(data.formNames, (QList<std::optional<QString>>{QStringLiteral("Quarry Co")}));
    EXPECT_EQ(chosen, (QList<std::optional<QString>>{QStringLiteral("s9")}));
    EXPECT_EQ(field->displayName(), std::optional<QString>(QStringLiteral("Quarry Co")));
    EXPECT_EQ(data.invalidations, 1);
    ASSERT_EQ(field->picker()->sheet(), sheet) << "the sheet stays open";
    EXPECT_EQ(sheet->itemRows().size(), 1) << "and shows the reloaded list";

    // With nothing typed the form opens without a name; leaving it unsaved changes nothing.
    data.formSaves = false;
    sheet->clearQuery();
    sheet->createNew();
    EXPECT_EQ(data.formNames.last(), std::nullopt);
    EXPECT_EQ(chosen.size(), 1);
    // The cleared search reloads the whole list; its rows are there for the user's next click.
    ASSERT_TRUE(
        test::waitUntil([&] { return sheet->itemRows().size() > 1 && sheet->itemRows()[1]->isVisible(); }));
    ASSERT_TRUE(test::click(sheet->itemRows()[1]));
    EXPECT_EQ(chosen.last(), std::optional<QString>(QStringLiteral("s2")));
    EXPECT_EQ(field->displayName(), std::optional<QString>(QStringLiteral("Stone Cutters")));
}

}  // namespace
}  // namespace hm
