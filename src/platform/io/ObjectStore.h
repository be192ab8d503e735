#pragma once

#include "platform/io/StoredForm.h"

#include <functional>
#include <map>
#include <vector>

namespace velmora {

/// Told what went wrong with a store, which itself carries on.
using ProblemHandler = std::function<void(const QString& message)>;

/// Named values kept across runs in one JSON file. A file that cannot be read is set aside, never overwritten.
class ObjectStore {
public:
    ObjectStore(QString path, ProblemHandler onProblem);

    bool contains(const QString& member) const { return _members.contains(member); }

    /// A missing member gives a default `T`.
    template <typename T>
    T get(const QString& member) const
    {
        T value{};
        fromStored(_members.value(member), value);
        return value;
    }

    template <typename T>
    void set(const QString& member, const T& value)
    {
        _members.insert(member, toStored(value));
    }

    void remove(const QString& member) { _members.remove(member); }
    void clear() { _members = {}; }

    /// Replaces the file if anything has changed, or leaves it whole and reports why not.
    bool flush();

private:
    struct EntryText {
        QJsonValue value;
        QByteArray text;
    };

    QByteArray fileText(const QJsonObject& members);
    QByteArray listText(const QJsonArray& entries, std::vector<EntryText>& written);
    void load();
    void setAside(const QString& reason);

    QString _path;
    ProblemHandler _onProblem;
    QJsonObject _members;
    /// What a flush would write if nothing had changed.
    QByteArray _unchangedText;
    std::map<QString, std::vector<EntryText>> _entryTexts;
    bool _unreadableFileInPlace = false;
};

} // namespace velmora
