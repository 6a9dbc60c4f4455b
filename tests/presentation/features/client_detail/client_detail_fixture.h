#pragma once

#include <QJsonObject>
#include <QWidget>
#include <map>
#include <memory>

#include "data/models/auth_company.h"
#include "data/state/crm/crm_state_fixture.h"
#include "presentation/features/client_detail/client_delete_dialog.h"
#include "presentation/features/client_detail/client_detail_context.h"
#include "presentation/features/client_detail/client_status_actions.h"

namespace hm::test {

// The client page's tests: the fake backend at the build's address, a page widget to report over, and
// companies with chosen permissions.
class ClientDetailTest : public CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        page = std::make_unique<QWidget>();
        page->resize(1000, 800);
    }
    void TearDown() override {
        setClientStatusPrompts({});
        ClientDeleteDialog::setAsker({});
        page.reset();
        CrmStateTest::TearDown();
    }

    // A member whose permissions are exactly `granted` (every other key checked here is refused).
    static AuthCompany companyWith(const QStringList& granted) {
        AuthCompany company;
        company.id = QStringLiteral("co1");
        company.userRole = QStringLiteral("member");
        std::map<QString, bool> permissions;
        for (const char* key : {"crm.edit_clients", "crm.delete_clients", "integrations.manage_quickbooks",
                                "company.edit", "crm.view_clients"})
            permissions[QString::fromLatin1(key)] = false;
        for (const QString& key : granted) permissions[key] = true;
        company.userPermissions = permissions;
        return company;
    }

    ClientDetailContext contextFor(const Client& client, bool showMoney = true) {
        ClientDetailContext context;
        context.container = container.get();
        context.page = page.get();
        context.client = client;
        context.showMoney = showMoney;
        return context;
    }

    void answerClient(const QJsonObject& extra = {}) {
        backend->on("GET", QStringLiteral("/api/v1/clients/c1"),
                    Answer::json(QJsonObject{{"data", record(QStringLiteral("c1"), extra)}}));
    }

    std::unique_ptr<QWidget> page;
};

}  // namespace hm::test
