#include "platform/io/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace velmora {
namespace {

/// A rename survives a power cut only once its folder is on the disk too.
void syncFolderOf(const QString& path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, file.errorString());
    QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, file.errorString());
    return contents;
}

void writeFileAtomically(const QString& path, const QByteArray& contents)
{
    if (!createParentFolders(path))
        throw FileError(path, "Its folder cannot be created");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(path, file.errorString());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // `commit` overlooks a failure to write what is still buffered.
    if (file.write(contents) != contents.size() || !file.flush() || !file.commit())
        throw FileError(path, file.errorString());
    syncFolderOf(path);
}

bool createParentFolders(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).path());
}

void createPrivateFolder(const QString& path)
{
    if (QDir().mkpath(path))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

} // namespace velmora
