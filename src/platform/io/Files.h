#pragma once

#include <QByteArray>
#include <QString>

#include <limits>
#include <stdexcept>

namespace velmora {

struct FileError : std::runtime_error {
    FileError(const QString& path, const QString& reason) : std::runtime_error((path + ": " + reason).toStdString()) {}
};

/// Throws `FileError`, also for a file of more than `maxBytes`, before reading it.
QByteArray readFile(const QString& path, qint64 maxBytes = std::numeric_limits<qint64>::max());

/// Whatever happens meanwhile, the file is afterwards wholly the old or wholly the new one. The new one is on the disk
/// and readable by its owner alone. Creates missing folders. Throws `FileError`, also where it would not be safe to
/// write.
void writeFileAtomically(const QString& path, const QByteArray& contents);

/// False, creating nothing, where the file would not be safe to write.
bool createParentFolders(const QString& path);

/// Creates the folder if it is missing, and closes it to everyone but its owner.
void createPrivateFolder(const QString& path);

/// The folder whose contents nothing writes or removes through a symbolic link that leads out of it. Every writer and
/// remover here keeps to it, and so must any other that writes into that folder.
void guardFolder(const QString& folder);

/// Whether `path` is outside the guarded folder, or writing it lands inside, whatever links lie on the way.
bool isSafeToWrite(const QString& path);

/// Removes a file, or a link itself and never what it leads to. False if it is still there, or is refused for leading
/// out of the guarded folder.
bool removeFile(const QString& path);

/// Removes a folder and all in it, following no link on the way.
bool removeFolder(const QString& path);

/// Whether `name`, appended to a folder, can only name something directly inside it.
bool isPlainFileName(const QString& name);

} // namespace velmora
