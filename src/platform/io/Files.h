#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace velmora {

struct FileError : std::runtime_error {
    FileError(const QString& path, const QString& reason) : std::runtime_error((path + ": " + reason).toStdString()) {}
};

/// Throws `FileError`.
QByteArray readFile(const QString& path);

/// Whatever happens meanwhile, the file is afterwards wholly the old or wholly the new one. The new one is on the disk
/// and readable by its owner alone. Creates missing folders. Throws `FileError`.
void writeFileAtomically(const QString& path, const QByteArray& contents);

bool createParentFolders(const QString& path);

/// Creates the folder if it is missing, and closes it to everyone but its owner.
void createPrivateFolder(const QString& path);

/// Whether `name`, appended to a folder, can only name something directly inside it.
bool isPlainFileName(const QString& name);

} // namespace velmora
