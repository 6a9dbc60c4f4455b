#include "presentation/app/app_main.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "hm_host_api.h"

namespace hm {

void AppMain::start(host::Host& host) {
    QWidget* slot = host.contentSlot();
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Hollowmere"), slot);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    host.notifyFirstFrame();
}

}  // namespace hm
