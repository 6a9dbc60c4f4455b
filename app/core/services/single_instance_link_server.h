#pragma once

#include <QStringList>

#include "core/services/link_source.h"

class QLocalServer;
class QLocalSocket;

namespace hm {

// Keeps one running program per user: the first start listens on a per-user local socket; a later start
// (the desktop opening a "hollowmere:" link) hands its links to it and ends. Links arrive one per line;
// anything that is not a "hollowmere:" link, and oversized lines, are dropped unread.
class SingleInstanceLinkServer : public LinkSource {
    Q_OBJECT

public:
    explicit SingleInstanceLinkServer(QString serverName = defaultServerName(), QObject* parent = nullptr);
    ~SingleInstanceLinkServer() override;

    // True when this process is now the one instance. False when another instance answers: the caller
    // forwards its links with `sendToRunningInstance` and ends.
    bool listen();
    bool isListening() const;

    // Emits the "hollowmere:" links among a start's arguments as if they had been received (the link
    // that started the program goes the same way as later ones).
    void offerArguments(const QStringList& arguments);

    static bool sendToRunningInstance(const QStringList& links,
                                      const QString& serverName = defaultServerName(), int timeoutMs = 2000);
    // One name per user, so two people on one machine keep their own programs.
    static QString defaultServerName();
    static bool isProgramLink(const QString& text);

    static constexpr qsizetype kMaxLineBytes = 8 * 1024;

private:
    void acceptConnections();
    void readLines(QLocalSocket* socket);

    QString serverName_;
    QLocalServer* server_ = nullptr;
};

}  // namespace hm
