#pragma once

#include "support/Eventually.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace velmora {

/// An HTTP server on the test's own thread that sends whatever bytes it is told to, and notes what it was asked.
class ScriptedServer {
public:
    struct Request {
        QByteArray path;
        QByteArray body;
        /// The request line and the header lines.
        QByteArray head;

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

    /// Goes on with the body of every reply that stalled and is still open.
    void sendMore(const QByteArray& bytes)
    {
        for (QTcpSocket* socket : _stalled)
            if (socket)
                socket->write(bytes);
    }

    /// By path; `fallback` answers the others.
    std::map<QByteArray, Reply> replies;
    Reply fallback;
    std::vector<Request> requests;
    /// Is told of each request before its reply is chosen.
    std::function<void(const Request&)> onRequest = [](const Request&) {};

private:
    void serve(QTcpSocket& socket)
    {
        static const QRegularExpression LENGTH("content-length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
        const QByteArray received = socket.peek(socket.bytesAvailable());
        const qsizetype headerEnd = received.indexOf("\r\n\r\n");
        if (headerEnd < 0 || received.size() < headerEnd + 4 + LENGTH.match(received).captured(1).toInt())
            return;
        socket.readAll();
        const Request& request =
            requests.emplace_back(received.split(' ')[1], received.sliced(headerEnd + 4), received.first(headerEnd));
        onRequest(request);

        const Reply& reply = replies.contains(request.path) ? replies[request.path] : fallback;
        const QByteArray length = "Content-Length: " + QByteArray::number(reply.body.size() + reply.missingBytes);
        socket.write("HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\nConnection: close\r\n" +
                     (reply.header.isEmpty() ? length : reply.header) + "\r\n\r\n" + reply.body);
        if (reply.stalls)
            _stalled.emplace_back(&socket);
        else
            socket.disconnectFromHost();
    }

    QTcpServer _server;
    std::vector<QPointer<QTcpSocket>> _stalled;
    QString _base;
};

} // namespace velmora
