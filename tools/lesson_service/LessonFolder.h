#pragma once

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <map>
#include <optional>

namespace velmora::lesson_service {

struct ServedLesson {
    /// As the library lists it, without anyone's progress.
    QJsonObject listing;
    int version = 0;
    /// Compressed, with every asset's size and address filled in.
    QByteArray package;
};

/// The lessons and courses of a folder, read once. Throws `FileError` for a mistake in it.
class LessonFolder {
public:
    LessonFolder(const QDir& folder, QString baseAddress);

    const std::map<unsigned, ServedLesson>& lessons() const { return _lessons; }
    const QJsonArray& courses() const { return _courses; }
    /// The file behind a path such as "/files/12/score.xml". Only files that a lesson names have one.
    std::optional<QString> fileAt(const QString& requestPath) const;

private:
    void readLesson(const QDir& folder);
    void readCourses(const QString& path);

    QString _root;
    QString _baseAddress;
    std::map<unsigned, ServedLesson> _lessons;
    QJsonArray _courses;
    std::map<QString, QString> _files;
};

} // namespace velmora::lesson_service
