/*
 * Moves lesson packages between the lesson service, the disk and memory. A download is decoded
 * from Base64, read by `VMAFactory` and written to a file named by the version inside the package;
 * the loaders read such files back through the same factory. The methods that return a promise do
 * this work in the background, while `loadVMAFile` and `loadLatestVMAFileForLessonId` block their
 * caller until the file is read.
 */
#include "app/data/packages/VMAFileManager.h"

#include "app/data/log/VelmoraLogger.h"
#include "app/data/packages/VMAFactory.h"
#include "app/data/service/ILessonService.h"
#include "app/data/settings/LocalSettingService.h"
#include "app/data/stores/VMALessonInstallDAO.h"
#include "platform/core/Background.h"
#include "platform/io/Conversions.h"
#include "platform/io/Files.h"

namespace velmora {
namespace {

// The result refers into the argument, so a temporary passed in, as `storePackages` does, lasts
// only to the end of that statement.
const QString& pathOf(const std::optional<QString>& vmaFile)
{
    if (!vmaFile)
        throw std::runtime_error("The package's language cannot be part of a file name");
    return *vmaFile;
}

QByteArray decodeBase64(const QString& text)
{
    // Many encoders wrap their lines.
    const QByteArray unwrapped = text.toLatin1().replace('\r', "").replace('\n', "");
    // Qt's default skips characters that are not Base64 and would return damaged bytes. With this
    // option they are errors, so the line breaks must be gone by now.
    const auto result = QByteArray::fromBase64Encoding(unwrapped, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw std::runtime_error("The package is not valid Base64");
    return *result;
}

VMALessons storePackages(const VMAReply& reply)
{
    VMALessons lessons;
    for (const QString& text : reply.vmas) {
        const QByteArray package = decodeBase64(text);
        const auto& lesson = lessons.emplace_back(VMAFactory::createVMALessonFromVMAData(package));
        // 0 stands for "no lesson" in the install store and in the download queue.
        if (lesson->id == 0)
            throw std::runtime_error("The package names no lesson");
        // Written only after the package has been read and its id checked, so one that fails
        // either test never reaches the disk. The bytes are stored still compressed, as
        // `readPackage` expects them.
        writeFileAtomically(pathOf(lesson->vmaVersion().vmaFile()), package);
    }
    return lessons;
}

std::shared_ptr<VMALesson> readPackage(const std::optional<QString>& file)
{
    return VMAFactory::createVMALessonFromVMAData(readFile(pathOf(file), VMAFactory::MAX_PACKAGE_BYTES));
}

} // namespace

Promise<VMALessons> VMAFileManager::downloadVMALessons(const std::vector<VMALessonVersion>& versions)
{
    return _lessonService.getVMA({versions, _settings.getValue(DownloadSettings::SERVER).toString()})
        .then([](const VMAReply& reply) { return inBackground([reply] { return storePackages(reply); }); })
        .otherwise([](const Failure& failure) -> VMALessons {
            VelmoraLogger::log("Error preparing lesson for download/install: " + toQString(failure.message()));
            // Logging does not settle the failure: thrown again, it still rejects the caller's
            // promise.
            failure.rethrow();
        });
}

std::shared_ptr<VMALesson> VMAFileManager::loadVMAFile(const std::optional<QString>& file) const
{
    return readPackage(file);
}

Promise<std::shared_ptr<VMALesson>> VMAFileManager::readVMAFile(std::optional<QString> file)
{
    return inBackground([file = std::move(file)] { return readPackage(file); });
}

Promise<std::vector<VMAFileManager::Package>> VMAFileManager::readVMAFiles(std::vector<QString> files)
{
    return inBackground([files = std::move(files)] {
        std::vector<Package> packages;
        for (const QString& file : files) {
            Package& package = packages.emplace_back(Package{.file = file});
            // Caught for each file, so one bad package does not stop the rest: if the second of
            // three is damaged, three entries come back and only the second has an `error` and no
            // lesson.
            try {
                package.lesson = VMAFactory::createVMALessonFromVMAData(readFile(file, VMAFactory::MAX_PACKAGE_BYTES));
            } catch (const std::exception& error) {
                package.error = toQString(error.what());
            }
        }
        return packages;
    });
}

std::shared_ptr<VMALesson> VMAFileManager::loadLatestVMAFileForLessonId(unsigned lessonId) const
{
    const auto install =
        VMALessonInstallDAO::getInstance().getLessonInstallAggregate(lessonId).newestInstalledVersion();
    return install ? loadVMAFile(install->header.version.vmaFile()) : nullptr;
}

} // namespace velmora
