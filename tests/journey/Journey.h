#pragma once

#include "journey/VirtualScreen.h"
#include "sound/JackServer.h"
#include "sound/VirtualKeyboard.h"

#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <optional>

namespace velmora::journey {

struct Form;

struct Programs {
    /// Holds velmora and lesson-service.
    QDir bin;
    QDir lessons;
    /// Where a failed stage leaves a picture of the screen; none keeps none.
    std::optional<QDir> pictures;
};

/// A new learner's first lesson, told as a list of stages. Each stage waits for what the learner would see, or for
/// what the programs write down, and throws when it waits in vain.
class Journey {
public:
    struct Stage {
        const char* name;
        std::function<void()> run;
    };

    /// Plugs in a keyboard to the sound system, which the journey restarts where a program left it stuck.
    Journey(const Programs& programs, const VirtualScreen& screen, JackServer& sound);
    ~Journey();

    std::vector<Stage> stages();
    /// Saves what the screen shows, if pictures are kept.
    void keepPicture(const QString& name) const;
    /// Leaves the storage, the service's data and the programs' output behind, for a look after a failure.
    void keepFiles();

private:
    /// The programs' lessons, and two of them made large enough to be caught half downloaded.
    void copyLessons();
    /// The service's own copy of a file of that lesson.
    QString servedFile(int lessonId, const QString& name) const;
    /// On the port it had before, if it ran before, so that the application finds it again.
    void startService();
    void stopService();
    void startApplication();
    /// Fails on any error in the log but those that contain one of these texts.
    void closeApplication(const QStringList& expectedErrors = {});
    /// As the system ends a program that hangs or runs out of memory: at once, with no chance to save anything. The
    /// sound system starts again with it.
    void killApplication();

    void tapThroughIntro();
    void signUp();
    void chooseFirstLesson();
    void install();
    /// Once the lesson pane offers to open the lesson.
    void pressOpen();
    void openLesson();
    /// Play over a document starts no take, and neither Play nor the steps add a record at the service.
    void playOverTheDocument();
    void watch(int step, int segmentId);
    void perform();
    void signInAgain();
    void checkTheLog(const QStringList& expectedErrors) const;
    Form form() const;

    void waitUntil(const std::function<bool()>& condition, const QString& what,
                   std::chrono::seconds limit = std::chrono::seconds(60),
                   std::chrono::milliseconds every = std::chrono::milliseconds(25)) const;
    void clickWhen(QPoint point, const std::function<bool()>& isReady, const QString& what) const;
    void goToStep(int step);
    void waitForScore() const;
    /// Starts a take and returns the moment its clock started.
    std::chrono::system_clock::time_point startTake();
    /// Plays that share of the melody's keys in time.
    void playMelody(std::chrono::system_clock::time_point zero, double share = 1);
    void playTake();
    void closeResults();
    void unplugDuringATake();
    void killDuringADownload();
    void serviceDiesDuringADownload();
    void killDuringATake();
    /// The service stalls and then drops a download, and the learner quits in the middle of it: after the restart
    /// the lesson finishes with no tap but the sign-in.
    void stallDropAndRestart();
    void damagedFiles();
    void chooseLesson(int row);
    /// Once the lesson pane offers a download: for a lesson never installed, or one whose install is not taken for
    /// done, as after a broken download or with a damaged package.
    void pressDownload();
    /// Clicks download on the chosen lesson and waits until its large file is on its way.
    void startLargeDownload(int lessonId);
    void installChosenLesson();
    /// Starts the application again and finds the download of that row of the library finished by itself, and the
    /// profile as it was but for that lesson.
    void installAfterRestart(int row, const QJsonObject& before);
    void waitForOpenButton() const;
    static QJsonObject withInstalled(QJsonObject profile, int lessonId);
    /// Once the lesson pane offers to remove the lesson.
    void pressRemove();
    /// What must outlive any fault: the learner, their records and the lessons they have installed.
    void checkProfileIsWhole(const QJsonObject& before) const;
    /// The same learner with the same lessons, and every record that the service held still there.
    void checkNothingIsLost(const QJsonObject& before) const;

    /// The application's log since it last started.
    QString log() const;
    std::optional<QString> logLine(const QString& text) const;
    QJsonObject account() const;
    /// The learner's profile as the application keeps it, with what the service holds of their progress.
    QJsonObject profile() const;
    int serviceRecords() const;
    QJsonObject segmentProgress(int segmentId) const;
    /// The uuids of the takes that wait in the learner's profile for the service.
    QStringList keptTakes() const;
    bool serviceHolds(const QString& uuid) const;

    Programs _programs;
    const VirtualScreen& _screen;
    JackServer& _sound;
    std::optional<VirtualKeyboard> _keyboard;
    QTemporaryDir _root;
    QDir _storage;
    QDir _accounts;
    QDir _lessons;
    QProcess _service;
    QString _serviceAddress;
    mutable QProcess _application;
    qint64 _logStart = 0;
    QString _offlineTake;
};

} // namespace velmora::journey
