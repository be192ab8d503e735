#pragma once

#include <QString>

#include <memory>

namespace velmora::lesson_service {

/// The lesson service, answering on loopback from threads of its own for as long as it lives.
class LessonServer {
public:
    /// Port 0 picks a free one. Throws if the port is taken or the lessons folder has a mistake.
    LessonServer(const QString& lessonsFolder, const QString& dataFolder, quint16 port = 0);
    ~LessonServer();

    /// Such as "http://127.0.0.1:40123": the base of the web service and of the web site alike.
    QString baseAddress() const;

private:
    class Running;

    std::unique_ptr<Running> _running;
};

} // namespace velmora::lesson_service
