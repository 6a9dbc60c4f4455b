#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/errors/app_exception_kinds.h"
#include "l10n/app_localizations.h"
#include "presentation/app/feedback_hooks.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/feedback/snack_bar_host.h"

namespace hm {
namespace {

class FeedbackHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(800, 600);
        host = SnackBarHost::install(&window);
        window.show();
        installFeedbackHooks();
    }
    void TearDown() override {
        AppLocalizations::clearCurrent();
        SnackBarHelper::setHooks({});
    }
    QString shown() const { return host->current() ? host->current()->text : QString(); }

    QWidget window;
    SnackBarHost* host = nullptr;
};

TEST_F(FeedbackHooksTest, BackendFailuresReadAsTheUsersSentence) {
    SnackBarHelper::showApiError(&window, std::make_exception_ptr(PermissionDeniedException(
                                              QStringLiteral("no"), QStringLiteral("crm.edit_clients"))));
    EXPECT_TRUE(shown().startsWith("Missing permission: \"")) << shown().toStdString();
    EXPECT_FALSE(shown().contains("crm.edit_clients"));  // the label, not the key

    SnackBarHelper::showApiError(&window,
                                 std::make_exception_ptr(AppException(QStringLiteral("Name is taken"))));
    EXPECT_EQ(shown(), "Name is taken");
}

// The permission's label is part of the sentence, so it must come in the sentence's language, and a
// language chosen after start-up must reach it as well.
TEST_F(FeedbackHooksTest, MissingPermissionNamesItsLabelInTheInstalledLanguage) {
    const auto refuse = [&] {
        SnackBarHelper::showApiError(&window, std::make_exception_ptr(PermissionDeniedException(
                                                  QStringLiteral("no"), QStringLiteral("crm.view_clients"))));
        return shown();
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
}

}  // namespace
}  // namespace hm
