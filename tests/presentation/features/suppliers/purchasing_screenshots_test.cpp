// Pictures of the supplier, equipment, material-board and bid-package screens over the demo backend's seed
// data, in English and Portuguese, for looking at them (run by name: the tests are disabled).
#include "data/state/crm/crm_state_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>

#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/features/bid_packages/bid_package_detail_screen.h"
#include "presentation/features/catalog/catalog_screen.h"
#include "presentation/features/materials/company_equipment_screen.h"
#include "presentation/features/materials/job_materials_screen.h"
#include "presentation/features/suppliers/supplier_details_sheet.h"
#include "presentation/features/suppliers/supplier_form_screen.h"
#include "presentation/features/suppliers/suppliers_screen.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonDocument purchasingSeed(const QString& relative) {
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../tools/demo_backend/seed/") + relative);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll());
}

class PurchasingScreenshots : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        const QJsonObject area = purchasingSeed("areas/job_purchasing.json").object();
        backend->on("GET", "/api/v1/company-equipment",
                    Answer::json(QJsonObject{{"data", area.value("equipment")}}));
        backend->on("GET", "/api/v1/projects/:id/material-board",
                    Answer::json(QJsonObject{{"data", area.value("material_board")}}));
        backend->on("GET", "/api/v1/projects/:id/bid-packages/:bid",
                    Answer::json(QJsonObject{{"data", area.value("bid_packages").toArray().first()}}));
        backend->on(
            "GET", "/api/v1/suppliers",
            Answer::json(QJsonObject{{"data", purchasingSeed("collections/suppliers.json").array()}}));
        backend->on("GET", "/api/v1/quickbooks/status", Answer::error(404, "Not connected"));
        QJsonArray contacts;
        for (const QJsonValue& contact :
             purchasingSeed("areas/suppliers.json").object().value("supplier_contacts").toArray())
            if (contact.toObject().value("supplier_id") == "1") contacts.append(contact);
        backend->on("GET", "/api/v1/suppliers/:id/contacts",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"contacts", contacts}}}}));
        QDir().mkpath(dir);
    }

    void grab(QWidget& screen, int width, int height, const QString& name, const QString& language) {
        screen.resize(width, height);
        screen.show();
        test::waitUntil([] { return false; }, 600);
        test::grabToPng(&screen, QStringLiteral("%1/%2_%3.png").arg(dir, name, language));
    }

    void shoot(const QString& language) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(language));
        {
            CompanyEquipmentScreen equipment(*container, "1", PageNavigator{});
            grab(equipment, 900, 900, "equipment", language);
            equipment.showQr(QStringLiteral("eq-7f3c2a"));
            if (auto* qr = equipment.findChild<QDialog*>(QStringLiteral("equipmentQrDialog"))) {
                test::waitUntil([] { return false; }, 300);
                test::grabToPng(qr, QStringLiteral("%1/equipment_qr_%2.png").arg(dir, language));
                qr->reject();
            }
            JobMaterialsScreen board(*container, "1");
            grab(board, 900, 1000, "material_board", language);
            BidPackageDetailScreen bids(*container, "1", "b1", BidPackageHooks{});
            grab(bids, 900, 1300, "bid_package", language);
            AccountNavigation nav;
            SuppliersScreen cards(*container, {nav, [](const QString&) { return true; }});
            grab(cards, 1300, 800, "suppliers_table", language);
            const QByteArray first =
                QJsonDocument(purchasingSeed("collections/suppliers.json").array().first().toObject())
                    .toJson();
            SupplierDetailsSheet sheet(*container, Supplier::fromJson(Json::parse(first.toStdString())), {});
            grab(sheet, 700, 1100, "supplier_details", language);
            SupplierFormInputs edit;
            edit.supplier = Supplier::fromJson(Json::parse(first.toStdString()));
            SupplierFormScreen form(*container, nav, edit);
            grab(form, 1000, 2000, "supplier_form", language);
            CatalogScreen catalog({});
            grab(catalog, 900, 600, "catalog", language);
        }
        AppLocalizations::clearCurrent();
    }

    const QString dir = QStringLiteral("/tmp/wip/purchasing");
};

TEST_F(PurchasingScreenshots, DISABLED_English) {
    shoot(QStringLiteral("en-US"));
}

TEST_F(PurchasingScreenshots, DISABLED_Portuguese) {
    shoot(QStringLiteral("pt-BR"));
}

}  // namespace
}  // namespace hm
