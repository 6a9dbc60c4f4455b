#include "presentation/features/client_sections/client_page_sections.h"

#include <QPointer>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/crm/client_lookups.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/features/client_sections/client_activities_section.h"
#include "presentation/features/client_sections/client_addresses_section.h"
#include "presentation/features/client_sections/client_contacts_card.h"
#include "presentation/features/client_sections/client_documents_section.h"
#include "presentation/features/client_sections/client_projects_section.h"
#include "presentation/features/client_sections/client_reviews_section.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

namespace {

// Opens the job form for the client; when it closes, the client's figures and jobs are read again.
void openJobForm(state::ProviderContainer* container, const QString& clientId) {
    const QString location = QStringLiteral("/projects/create?clientId=") + clientId;
    const ShellRouter& router = shellTargetRouter();
    if (!router.pushThen) {
        navigateFromShell(location, true);
        return;
    }
    router.pushThen(location, [container, clientId] {
        container->invalidate(clientDetailProvider(clientId));
        container->invalidate(projectsListProvider(ProjectsListKey{QString(), clientId, 0}));
    });
}

QWidget* projectsSection(state::ProviderContainer& container, qint64 clientId, QWidget* parent) {
    auto* section = new ClientProjectsSection(container, clientId, parent);
    const QString id = QString::number(clientId);
    state::ProviderContainer* shared = &container;
    // A locked client takes no new jobs; the action follows the loaded client.
    auto* watcher = new state::Watcher(section);
    watcher->watch(container, clientDetailProvider(id), [section, shared, id](const auto&) {
        const state::AsyncValue<Client> loaded = shared->read(clientDetailProvider(id));
        const Client* client = loaded.valueOrNull();
        if (client && !client->isLocked) {
            section->setAddJobAction([shared, id] { openJobForm(shared, id); });
        } else {
            section->setAddJobAction({});
        }
    });
    return section;
}

}  // namespace

ClientDetailSections clientPageSections() {
    ClientDetailSections sections;
    sections.addresses = [](state::ProviderContainer& container, qint64 clientId,
                            QWidget* parent) -> QWidget* {
        return new ClientAddressesSection(container, clientId, parent);
    };
    sections.contacts = [](state::ProviderContainer& container, qint64 clientId,
                           QWidget* parent) -> QWidget* {
        return new ClientContactsCard(container, clientId, parent);
    };
    sections.projects = projectsSection;
    sections.activities = [](state::ProviderContainer& container, qint64 clientId,
                             QWidget* parent) -> QWidget* {
        return new ClientActivitiesSection(container, clientId, parent);
    };
    sections.documents = [](state::ProviderContainer& container, qint64 clientId,
                            QWidget* parent) -> QWidget* {
        return new ClientDocumentsSection(container, clientId, parent);
    };
    sections.reviews = [](state::ProviderContainer& container, qint64 clientId, QWidget* parent) -> QWidget* {
        return new ClientReviewsSection(container, clientId, parent);
    };
    return sections;
}

}  // namespace hm
