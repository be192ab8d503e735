/*
 * Starts a lesson server from the command line, prints its address, then holds the main thread
 * until SIGINT or SIGTERM ends the process.
 */
#include "lesson_service/LessonServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <iostream>

using namespace velmora::lesson_service;

int main(int argc, char** argv)
{
    // Blocked before any thread exists, so that only `sigwait` receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Serves a folder of lessons to Velmora on this machine.");
    options.addHelpOption();
    options.addOptions({{"lessons", "The lessons to serve.", "DIR"},
                        {"data", "Where accounts and progress are kept.", "DIR"},
                        {"port", "The port; 0 picks a free one.", "N", "0"}});
    options.process(application);

    bool isPort = false;
    // A failed conversion also yields 0, which would pass for "pick a free port", so the flag
    // decides: "70000" overflows 16 bits and ends in the help text with status 2.
    const quint16 port = options.value("port").toUShort(&isPort);
    if (!isPort || options.value("lessons").isEmpty() || options.value("data").isEmpty()) {
        std::cerr << options.helpText().toStdString();
        return 2;
    }

    try {
        const LessonServer server(options.value("lessons"), options.value("data"), port);
        // The flush matters when output is a pipe: a reader gets the address before the wait
        // below.
        std::cout << server.baseAddress().toStdString() << std::endl;
        int received = 0;
        // No Qt event loop runs on this thread; returning from here leaves the block and destroys
        // the server.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "lesson-service: " << error.what() << '\n';
        return 1;
    }
}
