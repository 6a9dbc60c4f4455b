// Stand-in application library: writes what the runner handed over to the file named by
// HM_PROBE_OUTPUT, draws its first frame and closes the window, so the runner's own behaviour can be
// checked end to end.
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "hm_host_api.h"

extern "C" Q_DECL_EXPORT int hm_app_entry(hm::host::Host* host) {
    QFile out(qEnvironmentVariable("HM_PROBE_OUTPUT"));
    if (out.open(QIODevice::WriteOnly)) {
        QStringList lines;
        lines << QStringLiteral("argc=%1").arg(host->entryArguments().size());
        for (const QString& argument : host->entryArguments()) lines << QStringLiteral("arg=[%1]").arg(argument);
        lines << QStringLiteral("channels=%1").arg(host->channels().channelNames().join(QLatin1Char(',')));
        out.write(lines.join(QLatin1Char('\n')).toUtf8());
    }
    auto* label = new QLabel(QStringLiteral("probe"), host->contentSlot());
    if (!host->contentSlot()->layout()) new QVBoxLayout(host->contentSlot());
    host->contentSlot()->layout()->addWidget(label);
    host->notifyFirstFrame();
    QTimer::singleShot(50, [host] { host->contentSlot()->window()->close(); });
    return 0;
}
