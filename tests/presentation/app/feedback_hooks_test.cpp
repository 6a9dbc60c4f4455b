#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/errors/app_exception_kinds.h"
#include "l10n/app_localizations.h"
#include "presentation/app/feedback_hooks.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/feedback/snack_bar_host.h"

namespace hm {
namespace {

TEST(FeedbackHooksTest, BackendFailuresReadAsTheUsersSentence) {
    QWidget window;
    window.resize(800, 600);
    SnackBarHost* host = SnackBarHost::install(&window);
    window.show();
    installFeedbackHooks();
    const auto shown = [&] { return host->current() ? host->current()->text : QString(); };

    SnackBarHelper::showApiError(&window, std::make_exception_ptr(PermissionDeniedException(
                                              QStringLiteral("no"), QStringLiteral("crm.edit_clients"))));
    EXPECT_TRUE(shown().startsWith("Missing permission: \"")) << shown().toStdString();
    EXPECT_FALSE(shown().contains("crm.edit_clients"));  // the label, not the key

    SnackBarHelper::showApiError(&window,
                                 std::make_exception_ptr(AppException(QStringLiteral("Name is taken"))));
    EXPECT_EQ(shown(), "Name is taken");
    SnackBarHelper::setHooks({});
}

// The permission's label is part of the sentence, so it must come in the sentence's language, and a
// language chosen after start-up must reach it as well.
TEST(FeedbackHooksTest, MissingPermissionNamesItsLabelInTheInstalledLanguage) {
    QWidget window;
    window.resize(800, 600);
    SnackBarHost* host = SnackBarHost::install(&window);
    window.show();
    installFeedbackHooks();
    const auto refuse = [&] {
        SnackBarHelper::showApiError(&window, std::make_exception_ptr(PermissionDeniedException(
                                                  QStringLiteral("no"), QStringLiteral("crm.view_clients"))));
        return host->current() ? host->current()->text : QString();
    };
    struct Row {
        const char* tag;
        const char* sentence;
    };
    // One after the other in a single run: each row is also a change of language at run time.
    const Row rows[] = {
        {"en",
         "Missing permission: \"View clients and leads\". Ask your company administrator to enable it "
         "under Settings → Team."},
        {"pt-BR",
         "Sem permissão: \"Ver clientes e leads\". Peça ao administrador da empresa para "
         "habilitar em Configurações → Equipe."},
        {"es",
         "Sin permiso: \"Ver clientes y prospectos\". Pide al administrador de la empresa que lo habilite "
         "en Configuración → Equipo."},
        {"pt-BR",
         "Sem permissão: \"Ver clientes e leads\". Peça ao administrador da empresa para "
         "habilitar em Configurações → Equipe."},
        {"en",
         "Missing permission: \"View clients and leads\". Ask your company administrator to enable it "
         "under Settings → Team."},
    };
    for (const Row& row : rows) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QString::fromLatin1(row.tag)));
        EXPECT_EQ(refuse(), QString::fromUtf8(row.sentence)) << row.tag;
    }
    AppLocalizations::clearCurrent();
    SnackBarHelper::setHooks({});
}

}  // namespace
}  // namespace hm
