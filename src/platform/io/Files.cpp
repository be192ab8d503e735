#include "platform/io/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

#include <mutex>

namespace velmora {
namespace {

/// More links than this in a row are taken for a loop, as the system does.
constexpr int MAX_LINKS = 40;

struct GuardedFolder {
    std::mutex mutex;
    QString realPath;
};

GuardedFolder& guarded()
{
    static GuardedFolder folder;
    return folder;
}

/// Where a write to `path` lands once every link on the way is followed, even one that leads to nothing yet. Empty for
/// a loop of links and for an empty path.
QString landingPlace(const QString& path, int links = 0)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (info.isSymLink())
        return links < MAX_LINKS ? landingPlace(info.symLinkTarget(), links + 1) : QString();
    if (info.exists() || info.isRoot())
        return info.canonicalFilePath();
    const QString folder = landingPlace(info.path(), links);
    return folder.isEmpty() ? folder : QDir(folder).filePath(info.fileName());
}

bool isWithin(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

/// Removing an entry changes only its folder, whether the entry is a link or not.
bool isSafeToRemove(const QString& path)
{
    return isSafeToWrite(QFileInfo(QDir::cleanPath(QFileInfo(path).absoluteFilePath())).path());
}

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

QByteArray readFile(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, file.errorString());
    const auto tooLarge = [&] { return FileError(path, "It is larger than " + QString::number(maxBytes) + " bytes"); };
    if (file.size() > maxBytes)
        throw tooLarge();
    QByteArray contents;
    if (maxBytes == std::numeric_limits<qint64>::max()) {
        contents = file.readAll();
    } else {
        // A read takes room for as many bytes as it may read, so it is sized to the file rather than to the limit. A
        // file that grows meanwhile, or a device that tells no size, is read no further than the limit.
        contents = file.read(file.size() + 1);
        if (contents.size() > file.size())
            contents += file.read(maxBytes + 1 - contents.size());
    }
    if (contents.size() > maxBytes)
        throw tooLarge();
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, file.errorString());
    return contents;
}

void writeFileAtomically(const QString& path, const QByteArray& contents)
{
    if (!isSafeToWrite(path))
        throw FileError(path, "It leads out of its folder through a link");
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
    return isSafeToWrite(path) && QDir().mkpath(QFileInfo(path).path());
}

void createPrivateFolder(const QString& path)
{
    if (QDir().mkpath(path))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void guardFolder(const QString& folder)
{
    QString realPath = landingPlace(folder);
    const std::scoped_lock lock(guarded().mutex);
    guarded().realPath = std::move(realPath);
}

bool isSafeToWrite(const QString& path)
{
    QString folder;
    {
        const std::scoped_lock lock(guarded().mutex);
        folder = guarded().realPath;
    }
    if (folder.isEmpty())
        return true;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!isWithin(absolute, folder) && !isWithin(landingPlace(QFileInfo(absolute).path()), folder))
        return true;
    const QString landing = landingPlace(absolute);
    return !landing.isEmpty() && isWithin(landing, folder);
}

bool removeFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return isSafeToRemove(path) && QFile::remove(path);
}

bool removeFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir())
        return removeFile(path);
    // `removeRecursively` unlinks the links it meets inside and descends into none of them.
    return isSafeToRemove(path) && QDir(path).removeRecursively();
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

} // namespace velmora
