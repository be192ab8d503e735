#pragma once

#include <QObject>
#include <QUrl>

namespace velmora {

class LibraryLesson;

/// What one row of the lesson list shows.
struct LibraryLessonRenderer {
    Q_GADGET
    Q_PROPERTY(QUrl coverArt MEMBER coverArt)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subTitleA MEMBER subTitleA)
    Q_PROPERTY(QString subTitleB MEMBER subTitleB)
    Q_PROPERTY(bool isTour MEMBER isTour)
    Q_PROPERTY(QString completed MEMBER completed)
    Q_PROPERTY(double completion MEMBER completion)
    Q_PROPERTY(QString lastPracticed MEMBER lastPracticed)

public:
    static LibraryLessonRenderer of(const LibraryLesson& lesson);

    QUrl coverArt;
    QString title;
    QString subTitleA;
    QString subTitleB;
    bool isTour = false;
    QString completed;
    /// From 0 to 1: both the length and the opacity of the bar.
    double completion = 0;
    QString lastPracticed;
};

/// Empty for a lesson without one.
QUrl coverArtOf(const LibraryLesson& lesson);

} // namespace velmora
