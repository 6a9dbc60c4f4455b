#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/dialogs/embedded_navigator.h"
#include "presentation/common/dialogs/embedded_screen_dialog.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// The first screen of the dialog, standing for a quote's detail screen.
QWidget* quoteScreen() {
    auto* screen = new QWidget;
    screen->setObjectName("QuoteScreen");
    auto* column = new QVBoxLayout(screen);
    column->addWidget(new QLabel("Quote Q-12"));
    return screen;
}

class EmbeddedDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShellRouter router;
        router.go = [this](const QString& l) { log << "go " + l; };
        router.push = [this](const QString& l) { log << "push " + l; };
        router.replace = [this](const QString& l) { log << "replace " + l; };
        router.canPop = [this] { return canPop; };
        router.pop = [this] { log << "pop"; };
        setShellRouter(router);
        setEmbeddedDetailBuilders([](const QString& id) { return new QLabel("Invoice " + id); },
                                  [](const QString& id) { return new QLabel("Order " + id); });
        window.resize(1000, 800);
        window.show();
    }
    void TearDown() override {
        setShellRouter({});
        setEmbeddedDetailBuilders({}, {});
    }
    EmbeddedScreenDialog* openDialog() {
        EmbeddedScreenDialog* dialog = nullptr;
        test::waitUntil([&] {
            return (dialog = static_cast<EmbeddedScreenDialog*>(
                        window.findChild<QDialog*>(QStringLiteral("EmbeddedScreenDialog")))) &&
                   dialog->isVisible();
        });
        return dialog;
    }
    QStringList log;
    bool canPop = false;
    QWidget window;
};

TEST_F(EmbeddedDialogTest, InvoiceOpensInsideWithABackArrowAndTheCrossClosesTheDialog) {
    auto task = showEmbeddedScreenDialog(&window, [] { return quoteScreen(); });
    EmbeddedScreenDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->size(), QSize(950, 736));
    QWidget* quote = test::findByName(dialog, "QuoteScreen");
    ASSERT_TRUE(quote);
    EXPECT_TRUE(EmbeddedScope::of(quote));
    EXPECT_FALSE(EmbeddedScope::of(&window));

    bool invoiceClosed = false;
    openInvoiceDetail(quote, "inv-7", true, [&] { invoiceClosed = true; });
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(dialog->navigator()->count(), 2);
    QWidget* invoice = dialog->navigator()->currentWidget();
    QAbstractButton* back = embeddedDialogLeading(invoice);
    back->show();  // a screen puts it into its top bar
    EXPECT_EQ(back->objectName(), "EmbeddedBack");
    EXPECT_TRUE(test::click(back));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->navigator()->count() == 1; }));
    EXPECT_TRUE(test::waitUntil([&] { return invoiceClosed; }))
        << "the opener learns that the invoice closed";
    QAbstractButton* close = embeddedDialogLeading(quote);
    close->show();
    EXPECT_EQ(close->objectName(), "EmbeddedClose");
    EXPECT_TRUE(test::click(close));
    EXPECT_EQ(QCoro::waitFor(std::move(task)), std::nullopt);

    // The same link on a router page pushes the router location.
    QWidget page;
    openInvoiceDetail(&page, "inv-7", false);
    openOrderDetail(&page, "ord-3", false);
    EXPECT_EQ(log, (QStringList{"push /invoices/detail/inv-7", "push /orders/detail/ord-3"}));
}

TEST_F(EmbeddedDialogTest, LinksCloseTheDialogBeforeNavigatingAndDeletingClosesOrFallsBack) {
    auto task = showEmbeddedScreenDialog(&window, [] { return quoteScreen(); });
    EmbeddedScreenDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    QWidget* quote = test::findByName(dialog, "QuoteScreen");
    pushFromEmbedded(quote, "/projects/detail/p-1");
    EXPECT_EQ(QCoro::waitFor(std::move(task)), std::nullopt);
    EXPECT_EQ(log, QStringList{"push /projects/detail/p-1"});

    // With a completion, the push goes through the router's waiting push and reports the page's close.
    std::function<void()> closeProject;
    ShellRouter waiting = shellTargetRouter();
    waiting.pushThen = [&](const QString& l, std::function<void()> onClosed) {
        log << "push and wait " + l;
        closeProject = std::move(onClosed);
    };
    setShellRouter(waiting);
    bool projectClosed = false;
    QWidget routerPage;
    pushFromEmbedded(&routerPage, "/projects/detail/p-2", [&] { projectClosed = true; });
    EXPECT_EQ(log.last(), "push and wait /projects/detail/p-2");
    ASSERT_TRUE(closeProject);
    closeProject();
    EXPECT_TRUE(projectClosed);

    log.clear();
    auto second = showEmbeddedScreenDialog(&window, [] { return quoteScreen(); });
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    popAfterEmbeddedAction(test::findByName(dialog, "QuoteScreen"), "/quotes", true);
    EXPECT_EQ(QCoro::waitFor(std::move(second)), std::nullopt);
    EXPECT_TRUE(log.isEmpty());

    QWidget page;
    popAfterEmbeddedAction(&page, "/quotes", false);
    canPop = true;
    popAfterEmbeddedAction(&page, "/quotes", false);
    EXPECT_EQ(log, (QStringList{"go /quotes", "pop"}));
}

TEST_F(EmbeddedDialogTest, ResizingTheWindowRefitsTheDialog) {
    auto task = showEmbeddedScreenDialog(&window, [] { return quoteScreen(); });
    EmbeddedScreenDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    window.resize(600, 500);
    QApplication::processEvents();
    EXPECT_EQ(dialog->size(), QSize(552, 452));
    EXPECT_EQ(EmbeddedScreenDialog::boxFor(QSize(600, 500)), QSize(570, 460));
    dialog->finishWith(QVariant(42));
    const auto value = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->toInt(), 42);
}

}  // namespace
}  // namespace hm
