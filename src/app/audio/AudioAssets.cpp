/*
 * Turns the names of sound files into absolute paths and, on Android, copies the shipped files to
 * the storage directory that those paths lead to. Looking up and copying share one platform test,
 * so the copies land where a later lookup expects them. On other systems the paths lead into the
 * application directory and nothing is copied.
 */
#include "app/audio/AudioAssets.h"

#include "app/data/log/VelmoraLogger.h"
#include "app/data/util/ApplicationUtil.h"
#include "platform/device/ApplicationDirectory.h"
#include "platform/io/Files.h"

namespace velmora::AudioAssets {
namespace {

constexpr QLatin1String FOLDER("assets/audio/wav/");

bool usesStorageCopy()
{
    return ApplicationUtil::operatingSystemType() == OperatingSystemType::ANDROID;
}

} // namespace

QString getAudioAssetFile(const QString& name)
{
    return (usesStorageCopy() ? ApplicationUtil::storageDirectory() : applicationDirectory()).filePath(FOLDER + name);
}

QStringList getAudioAssetFiles(QStringList names)
{
    std::ranges::transform(names, names.begin(), getAudioAssetFile);
    return names;
}

void installAssets()
{
    if (!usesStorageCopy() || QFileInfo::exists(getAudioAssetFile(METRONOME_1)))
        return;
    const QDir shipped = applicationDirectory().filePath(FOLDER);
    QStringList names = shipped.entryList({"*.wav"}, QDir::Files | QDir::CaseSensitive);
    // The file that marks the copy as made goes last, so that an interrupted copy is made again.
    std::ranges::partition(names, [](const QString& name) { return name != METRONOME_1; });
    // The first failure leaves the loop before the marker file is in place, so the next call
    // copies the whole set again.
    try {
        for (const QString& name : names)
            writeFileAtomically(getAudioAssetFile(name), readFile(shipped.filePath(name)));
    } catch (const FileError& error) {
        VelmoraLogger::log(QString("The sounds could not be installed: ") + error.what(), LogLevel::ERROR);
    }
}

} // namespace velmora::AudioAssets
