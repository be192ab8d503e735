/*
 * Builds the deployment settings in two layers: the values compiled into the build, then the
 * command-line options over them. main registers options() with the parser and passes the parsed
 * result to from(), which checks the values it takes. A bad value ends in an exception whose text
 * names the option, and main prints it.
 */
#include "app/shell/startup/Configuration.h"

#include "platform/net/HttpTransfer.h"

#include <QDir>
#include <QRegularExpression>

namespace velmora {
namespace {

// One arg() call fills in both places, so a "%1" that the user typed inside the reason stays as it
// is.
[[noreturn]] void refuse(const QString& option, const QString& reason)
{
    throw std::invalid_argument(QString("--%1 %2").arg(option, reason).toStdString());
}

QString baseAddress(const QCommandLineParser& commandLine, const QString& option)
{
    // Gives the built-in address when the option is absent, as options() registers that as the
    // default. The built-in address thus goes through the same check.
    const QString text = commandLine.value(option);
    const QUrl address(text, QUrl::StrictMode);
    if (!isConfidentialAddress(address) || address.hasQuery() || address.hasFragment())
        refuse(option, QString("must be an HTTPS base address, or an HTTP one on this machine, not \"%1\"").arg(text));
    // StripTrailingSlash leaves the slash of a bare root path, so the pattern removes that one.
    return address.toString(QUrl::StripTrailingSlash).remove(QRegularExpression("/$"));
}

} // namespace

Configuration Configuration::defaults()
{
    return {.serviceBase = VELMORA_SERVICE_URL,
            .siteBase = VELMORA_SITE_URL,
            .storePage = QUrl(VELMORA_STORE_URL),
            .forumPage = QUrl(VELMORA_FORUM_URL),
            .androidAppKey = VELMORA_ANDROID_APP_KEY,
            .otherAppKey = VELMORA_OTHER_APP_KEY,
            .analyticsToken = VELMORA_ANALYTICS_TOKEN};
}

QList<QCommandLineOption> Configuration::options()
{
    return {
        {"service-url", "The base address of the lesson service.", "url", defaults().serviceBase},
        {"site-url", "The base address of the site with the terms and the privacy policy.", "url", defaults().siteBase},
        {"storage", "The folder for settings, profiles, lessons and the log.", "folder"}};
}

Configuration Configuration::from(const QCommandLineParser& commandLine)
{
    Configuration configuration = defaults();
    configuration.serviceBase = baseAddress(commandLine, "service-url");
    configuration.siteBase = baseAddress(commandLine, "site-url");
    if (commandLine.isSet("storage")) {
        const QFileInfo folder(commandLine.value("storage"));
        // A folder that does not exist yet is accepted; an empty value or an existing file is not.
        if (folder.filePath().isEmpty() || (folder.exists() && !folder.isDir()))
            refuse("storage", QString("must name a folder, not \"%1\"").arg(folder.filePath()));
        configuration.storageDirectory = folder.absoluteFilePath();
    }
    return configuration;
}

} // namespace velmora
