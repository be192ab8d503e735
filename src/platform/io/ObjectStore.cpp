#include "platform/io/ObjectStore.h"

#include "platform/io/Files.h"

#include <QFile>
#include <QJsonDocument>

namespace velmora {

ObjectStore::ObjectStore(QString path, ProblemHandler onProblem)
    : _path(std::move(path)), _onProblem(std::move(onProblem))
{
    try {
        if (QFile::exists(_path))
            load();
    } catch (const FileError& error) {
        setAside(error.what());
    }
}

bool ObjectStore::flush()
{
    if (_members == _membersOnDisk)
        return true;
    try {
        if (_unreadableFileInPlace)
            throw FileError(_path, "The file there is unreadable");
        writeFileAtomically(_path, QJsonDocument(_members).toJson());
        _membersOnDisk = _members;
        return true;
    } catch (const FileError& error) {
        _onProblem(QString("Could not save the store ") + error.what());
        return false;
    }
}

void ObjectStore::load()
{
    const QJsonDocument document = QJsonDocument::fromJson(readFile(_path));
    if (!document.isObject())
        throw FileError(_path, "Not a JSON object");
    _members = _membersOnDisk = document.object();
}

void ObjectStore::setAside(const QString& reason)
{
    QString aside = _path + ".unreadable";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = _path + ".unreadable-" + QString::number(number);
    _unreadableFileInPlace = !QFile::rename(_path, aside);
    _onProblem("Could not read the store " + reason + (_unreadableFileInPlace ? "" : ". It is kept as " + aside));
}

} // namespace velmora
