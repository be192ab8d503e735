#pragma once

#include "journey/VirtualScreen.h"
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

    /// Plugs in a keyboard. A sound system must be running.
    Journey(const Programs& programs, const VirtualScreen& screen);
    ~Journey();

    std::vector<Stage> stages();
    /// Saves what the screen shows, if pictures are kept.
    void keepPicture(const QString& name) const;
    /// Leaves the storage, the service's data and the programs' output behind, for a look after a failure.
    void keepFiles();

private:
    void startService();
    void stopService();
    void startApplication();
    void closeApplication();

    void tapThroughIntro();
    void signUp();
    void chooseFirstLesson();
    void install();
    void openLesson();
    void watch(int step, int segmentId);
    void perform();
    void signInAgain();
    void checkTheLog() const;
    Form form() const;

    void waitUntil(const std::function<bool()>& condition, const QString& what,
                   std::chrono::seconds limit = std::chrono::seconds(60)) const;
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

    /// The application's log since it last started.
    QString log() const;
    std::optional<QString> logLine(const QString& text) const;
    QJsonObject account() const;
    int serviceRecords() const;
    QJsonObject segmentProgress(int segmentId) const;
    /// The uuids of the takes that wait in the learner's profile for the service.
    QStringList keptTakes() const;
    bool serviceHolds(const QString& uuid) const;

    Programs _programs;
    const VirtualScreen& _screen;
    std::optional<VirtualKeyboard> _keyboard;
    QTemporaryDir _root;
    QDir _storage;
    QDir _accounts;
    QProcess _service;
    QString _serviceAddress;
    mutable QProcess _application;
    qint64 _logStart = 0;
    QString _offlineTake;
};

} // namespace velmora::journey
