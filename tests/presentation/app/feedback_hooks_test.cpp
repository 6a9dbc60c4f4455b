#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/errors/app_exception_kinds.h"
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

}  // namespace
}  // namespace hm
