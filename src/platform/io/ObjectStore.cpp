#include "platform/io/ObjectStore.h"

#include "platform/io/Files.h"

#include <QFile>
#include <QJsonDocument>

namespace velmora {

/// One line for each member and each entry of a list. Qt is given them singly, as it is slow on a long document, and
/// an entry equal to the one last written in its place keeps its text, as most of a large store is the same each time.
QByteArray ObjectStore::fileText(const QJsonObject& members)
{
    QByteArrayList lines;
    for (auto member = members.begin(); member != members.end(); ++member)
        lines.append("\n    " + jsonText(member.key()) + ": " +
                     (member->isArray() ? listText(member->toArray(), _entryTexts[member.key()]) : jsonText(*member)));
    return '{' + lines.join(',') + "\n}\n";
}

QByteArray ObjectStore::listText(const QJsonArray& entries, std::vector<EntryText>& written)
{
    written.resize(static_cast<std::size_t>(entries.size()));
    QByteArrayList lines;
    for (std::size_t index = 0; const QJsonValue entry : entries) {
        EntryText& last = written[index++];
        if (last.value != entry || last.text.isNull())
            last = {entry, jsonText(entry)};
        lines.append("\n        " + last.text);
    }
    return '[' + lines.join(',') + "\n    ]";
}

ObjectStore::ObjectStore(QString path, ProblemHandler onProblem)
    : _path(std::move(path)), _onProblem(std::move(onProblem))
{
    try {
        if (QFile::exists(_path))
            load();
    } catch (const FileError& error) {
        setAside(error.what());
    }
    _unchangedText = fileText(_members);
}

bool ObjectStore::flush()
{
    const QByteArray text = fileText(_members);
    if (text == _unchangedText)
        return true;
    try {
        if (_unreadableFileInPlace)
            throw FileError(_path, "The file there is unreadable");
        writeFileAtomically(_path, text);
        _unchangedText = text;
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
    _members = document.object();
}

void ObjectStore::setAside(const QString& reason)
{
    QString aside = _path + ".unreadable";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = _path + ".unreadable-" + QString::number(number);
    _unreadableFileInPlace = !isSafeToWrite(_path) || !QFile::rename(_path, aside);
    _onProblem("Could not read the store " + reason + (_unreadableFileInPlace ? "" : ". It is kept as " + aside));
}

} // namespace velmora
