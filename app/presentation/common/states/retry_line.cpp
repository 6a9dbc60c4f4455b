#include "presentation/common/states/retry_line.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace hm {

void addRetryLine(QBoxLayout* host, const RetryLineOptions& options) {
    auto* message = new QLabel(options.message);
    message->setObjectName(options.messageName);
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    host->addWidget(message);
    auto* retry = new QPushButton(options.retryLabel);
    retry->setObjectName(options.retryName);
    retry->setFlat(true);
    QObject::connect(retry, &QPushButton::clicked, retry, [onRetry = options.onRetry] {
        if (onRetry) onRetry();
    });
    host->addWidget(retry, 0, Qt::AlignLeft);
}

}  // namespace hm
