#pragma once

#include <QCommandLineParser>
#include <QUrl>

namespace velmora {

/// The values that differ from one deployment to the next.
struct Configuration {
    /// As the build was configured.
    static Configuration defaults();

    static QList<QCommandLineOption> options();
    /// The defaults, overridden by those options. Throws `std::invalid_argument` with a message for the user.
    static Configuration from(const QCommandLineParser& commandLine);

    /// Both without a trailing slash.
    QString serviceBase;
    QString siteBase;
    QUrl storePage;
    QUrl forumPage;
    QString androidAppKey;
    QString otherAppKey;
    QString analyticsToken;
    /// Empty for the user's application data folder.
    QString storageDirectory;
};

} // namespace velmora
