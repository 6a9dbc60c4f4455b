// The demo backend: serves the seeded demo company on the loopback interface so the app can be run and
// shown without a real backend. See README.md in this folder.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QTextStream>

#include "demo_server.h"

namespace {

// Only the loopback interface: the demo has a published password and must not be reachable from the
// network.
std::optional<QHostAddress> loopbackAddress(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return QHostAddress(QHostAddress::LocalHost);
    const QHostAddress address(host);
    if (address.isNull() || !address.isLoopback()) return std::nullopt;
    return address;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hm_demo_backend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Hollowmere demo backend"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (0: any free port)."),
                                        QStringLiteral("N"), QStringLiteral("8787"));
    const QCommandLineOption hostOption(QStringLiteral("host"),
                                        QStringLiteral("Loopback address to listen on."),
                                        QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Folder of the seed data."),
                                        QStringLiteral("DIR"), QStringLiteral(HM_DEMO_SEED_DIR));
    parser.addOptions({portOption, hostOption, seedOption});
    parser.process(app);

    QTextStream err(stderr);
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        err << "Invalid --port: " << parser.value(portOption) << Qt::endl;
        return 2;
    }
    const std::optional<QHostAddress> address = loopbackAddress(parser.value(hostOption));
    if (!address) {
        err << "Refusing --host " << parser.value(hostOption) << ": the demo backend listens on loopback only"
            << Qt::endl;
        return 2;
    }

    hm::demo::DemoServer server;
    QString error;
    if (!server.load(parser.value(seedOption), &error)) {
        err << "Cannot load the seed data: " << error << Qt::endl;
        return 1;
    }
    if (!server.listen(*address, static_cast<quint16>(port), &error)) {
        err << "Cannot listen: " << error << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "Demo backend listening on " << server.apiUrl() << Qt::endl;
    return app.exec();
}
