#include "Package.h"

#include <QGuiApplication>

#include <iostream>

/// Fontconfig keeps its caches for the life of the process, which must not fail a sanitized build.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a desktop session Qt would warn of the missing runtime folder, which is of no use here.
    qSetMessagePattern("");
    const QGuiApplication application(argc, argv);
    qSetMessagePattern("%{message}");

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "Usage: make-lesson SOURCE_FOLDER LESSON_FOLDER\n";
        return 2;
    }
    try {
        velmora::demo::writePackage(velmora::demo::Lesson::read(arguments[1]), QDir(arguments[2]).absolutePath());
    } catch (const std::exception& error) {
        std::cerr << arguments[1].toStdString() << ": " << error.what() << '\n';
        return 1;
    }
}
