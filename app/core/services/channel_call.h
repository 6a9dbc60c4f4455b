#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>

#include "hm_host_api.h"

namespace hm {

// One call of a runner plug-in, awaited. A channel nobody registered answers "unsupported" like a plug-in
// that has nothing to do on this platform.
QCoro::Task<host::PluginReply> callChannel(host::ChannelRegistry& channels, QString channel, QString method,
                                           QVariantMap args);

}  // namespace hm
