#pragma once

#include "platform/core/Promise.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace velmora {

/// Runs Qt's event loop until `done` holds, and tells whether it did. The limit only ends a test that would hang.
inline bool runUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer limit(std::chrono::seconds(60));
    QTimer wakeUp;
    wakeUp.start(10);
    while (!done() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done();
}

/// Throws what the promise was rejected with.
template <typename T>
T awaited(const Promise<T>& promise)
{
    runUntil([&] { return !promise.isPending(); });
    if (promise.failure())
        promise.failure()->rethrow();
    return promise.value().value();
}

/// An HTTP server on the test's own thread that sends whatever bytes it is told to, and notes what it was asked.
class ScriptedServer {
public:
    struct Request {
        QByteArray path;
        QByteArray body;

        /// Decoded as a server would, for which "+" is a blank.
        QUrlQuery form() const { return QUrlQuery(QString(body).replace('+', ' ')); }
        QString field(const QString& name) const
        {
            return form().queryItemValue(QUrl::toPercentEncoding(name), QUrl::FullyDecoded);
        }
    };

    struct Reply {
        QByteArray body = "{}";
        int status = 200;
        /// How much longer than it is the body claims to be.
        int missingBytes = 0;
        /// Leaves the connection open after the body.
        bool stalls = false;
        /// In place of Content-Length, if given.
        QByteArray header;
    };

    ScriptedServer()
    {
        _server.listen(QHostAddress::LocalHost);
        _base = "http://127.0.0.1:" + QString::number(_server.serverPort());
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
        });
    }

    QString url(const QString& path = {}) const { return _base + path; }
    void refuseConnections() { _server.close(); }

    /// By path; `fallback` answers the others.
    std::map<QByteArray, Reply> replies;
    Reply fallback;
    std::vector<Request> requests;

private:
    void serve(QTcpSocket& socket)
    {
        static const QRegularExpression LENGTH("content-length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
        const QByteArray received = socket.peek(socket.bytesAvailable());
        const qsizetype headerEnd = received.indexOf("\r\n\r\n");
        if (headerEnd < 0 || received.size() < headerEnd + 4 + LENGTH.match(received).captured(1).toInt())
            return;
        socket.readAll();
        const Request& request = requests.emplace_back(received.split(' ')[1], received.sliced(headerEnd + 4));

        const Reply& reply = replies.contains(request.path) ? replies[request.path] : fallback;
        const QByteArray length = "Content-Length: " + QByteArray::number(reply.body.size() + reply.missingBytes);
        socket.write("HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\nConnection: close\r\n" +
                     (reply.header.isEmpty() ? length : reply.header) + "\r\n\r\n" + reply.body);
        if (!reply.stalls)
            socket.disconnectFromHost();
    }

    QTcpServer _server;
    QString _base;
};

} // namespace velmora
