/*
 * Runs an HTTP server on the loopback address that serves a few fixed pages, the lesson files and
 * the calls of the API. Construction goes in a strict order: the port is bound first, because the
 * lesson packages contain the server's address, then the lessons and accounts are read, the routes
 * added and the listening thread started. A POST body is collected whole, parsed into fields and
 * handed to the API. Destruction stops the server and waits for its thread before the members go.
 */
#include "lesson_service/LessonServer.h"

#include "lesson_service/LessonApi.h"

#include <QJsonDocument>

#include <httplib.h>

#include <future>

namespace velmora::lesson_service {
namespace {

// Reachable from this computer alone.
constexpr const char* LOOPBACK = "127.0.0.1";
// 16 MiB.
constexpr std::size_t MAX_REQUEST_BYTES = 16 << 20;
// 256 KiB: the most of a file that one read holds in memory.
constexpr qint64 FILE_PIECE_BYTES = 256 << 10;

// The title and text go into the page unescaped, so they must be valid HTML. The page is built
// once and the handler keeps its own copy.
httplib::Server::Handler page(const std::string& title, const std::string& text)
{
    const std::string html = "<!DOCTYPE html><meta charset=utf-8><title>" + title +
                             "</title><body style='font: 18px/1.5 sans-serif; max-width: 40em; margin: 3em auto'><h1>" +
                             title + "</h1><p>" + text + "</p>";
    return [html](const httplib::Request&, httplib::Response& response) { response.set_content(html, "text/html"); };
}

void sendFile(const std::optional<QString>& path, httplib::Response& response)
{
    // Shared, because the content is sent after this function has returned; the provider's copy
    // keeps the file open until then.
    const auto file = std::make_shared<QFile>(path.value_or(""));
    // A path that is not served and a file that has gone since the start both give 404. An empty
    // file needs no provider and is answered with an empty body.
    if (!path || !file->open(QFile::ReadOnly | QFile::Unbuffered)) {
        response.status = 404;
    } else if (file->size() > 0) {
        response.set_content_provider(
            file->size(), "application/octet-stream", [file](std::size_t offset, std::size_t length, auto& sink) {
                file->seek(static_cast<qint64>(offset));
                // The provider is called again with a later offset until everything is sent: a
                // file of 600 KiB goes out as 256, 256 and 88. An empty piece means that reading
                // failed, and returning false ends the transfer.
                const QByteArray piece = file->read(std::min(static_cast<qint64>(length), FILE_PIECE_BYTES));
                return !piece.isEmpty() && sink.write(piece.constData(), piece.size());
            });
    }
}

/// Binds the server and gives its address.
QString bind(httplib::Server& server, int port)
{
    // Not the library's choice, which would let two services share one port.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server.set_tcp_nodelay(true);
    // Port 0 lets the system choose and gives the chosen port; otherwise the result is the port
    // asked for. Either way a failure ends up below 0.
    const int bound = port == 0 ? server.bind_to_any_port(LOOPBACK) : server.bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error("Cannot listen on port " + std::to_string(port));
    return QString("http://%1:%2").arg(LOOPBACK).arg(bound);
}

} // namespace

// Holds all that the service needs while it runs, so that the header needs neither the HTTP
// library nor the API.
class LessonServer::Running {
public:
    Running(const QString& lessonsFolder, const QString& dataFolder, quint16 port)
        : _baseAddress(bind(_server, port)), _folder(lessonsFolder, _baseAddress), _api(_folder, dataFolder)
    {
        // The routes and limits must be in place before the thread starts to listen. That thread
        // comes last, so a constructor that throws earlier leaves none behind.
        addRoutes();
        _server.set_payload_max_length(MAX_REQUEST_BYTES);
        // An idle connection would hold up the end of the service.
        _server.set_keep_alive_max_count(1);
        // The port is already bound, so the address can be given out at once.
        _listening = std::async(std::launch::async, [this] { _server.listen_after_bind(); });
    }

    ~Running()
    {
        // The server overlooks a stop that comes before it has begun to listen.
        while (!_server.is_running() &&
               _listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
        }
        // Waiting for the thread after the stop ensures that no handler still uses the lessons or
        // accounts when they are destroyed.
        _server.stop();
        _listening.wait();
    }

    const QString& baseAddress() const { return _baseAddress; }

private:
    void addRoutes()
    {
        _server.Get("/", page("Velmora lesson service", "The lesson service is running on this computer."));
        _server.Get("/about/terms-and-conditions",
                    page("Terms and conditions",
                         "This lesson service runs on your own computer, for your own practice. "
                         "It is free to use and comes without warranty."));
        _server.Get("/about/privacy-policy",
                    page("Privacy policy",
                         "Your name, e-mail address and progress are kept in a folder on this "
                         "computer, with a salted hash of your password. Nothing is sent elsewhere."));
        // The path arrives decoded, as the file table expects it.
        _server.Get("/files/.*", [this](const httplib::Request& request, httplib::Response& response) {
            sendFile(_folder.fileAt(QString::fromStdString(request.path)), response);
        });
        // With a reader, because the library's own form parser stops at 8 KiB: half a dozen practice records.
        _server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& readBody) {
            QByteArray body;
            const auto append = [&](const char* bytes, std::size_t count) {
                // Returning false stops the reading and leads to status 400. The limit is checked
                // on the collected size, so it holds however the body is split up. The comparison
                // is one that takes a signed and an unsigned value correctly.
                return std::cmp_less_equal(body.append(bytes, static_cast<qsizetype>(count)).size(), MAX_REQUEST_BYTES);
            };
            // A multipart form is turned away before its body is read, since the parser knows only
            // url-encoded fields.
            if (request.is_multipart_form_data() || !readBody(append))
                response.status = 400;
            else if (const auto reply = _api.answer(QString::fromStdString(request.path), Fields::parse(body)))
                response.set_content(QJsonDocument(*reply).toJson(QJsonDocument::Compact).toStdString(),
                                     "application/json");
            else
                response.status = 404;
        });
    }

    // The order of these members is the order of construction and must stay: the address needs the
    // bound server, the lessons need the address, and the API keeps a reference to the lessons.
    httplib::Server _server;
    const QString _baseAddress;
    const LessonFolder _folder;
    LessonApi _api;
    std::future<void> _listening;
};

LessonServer::LessonServer(const QString& lessonsFolder, const QString& dataFolder, quint16 port)
    : _running(std::make_unique<Running>(lessonsFolder, dataFolder, port))
{}

// Defined here because the pointer can delete Running only where that class is complete.
LessonServer::~LessonServer() = default;

QString LessonServer::baseAddress() const
{
    return _running->baseAddress();
}

} // namespace velmora::lesson_service
