#include "arguments.h"

#include <QStringDecoder>

namespace hm::runner {

QStringList CollectArguments(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) {
            arguments << QString();
            continue;
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder(QByteArrayView(argv[i]));
        arguments << (decoder.hasError() ? QString() : text);
    }
    return arguments;
}

}  // namespace hm::runner
