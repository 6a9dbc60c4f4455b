// hollowmere_app on Linux and every Qt platform. The Windows program enters through runner/win32.
#include <QApplication>

#include "runner_program.h"

int main(int argc, char** argv) {
    hm::runner::MarkProcessStart();
    // The application library embeds browser views; they need one shared GL context set up before the app.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hollowmere"));
    QApplication::setOrganizationName(QStringLiteral("Hollowmere"));
    QApplication::setOrganizationDomain(QStringLiteral("com.hollowmere"));
    QApplication::setApplicationVersion(QStringLiteral(HM_VERSION "+" HM_BUILD_NUMBER));
    return hm::runner::RunnerMain(argc, argv);
}
