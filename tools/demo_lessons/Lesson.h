#pragma once

#include "Song.h"

#include <QColor>
#include <QDir>

namespace velmora::demo {

/// The key on which a finger rests when the song begins.
struct Placement {
    Hands hand = Hands::NONE;
    int finger = 0;
    int pitch = 0;
};

struct Segment {
    bool hasVideo() const { return modes.contains("play") || modes.contains("followAlong"); }
    /// The modes that show the score. A document is read, not played, so the read mode has none: a take needs notes
    /// on screen.
    QStringList scoreModes() const
    {
        QStringList shown = modes;
        shown.removeAll("read");
        return shown;
    }

    QString name;
    QString description;
    Hands hands = Hands::NONE;
    QStringList modes;
};

/// The sources of one lesson: its description and its score.
struct Lesson {
    /// Throws when a source is missing or makes no sense.
    static Lesson read(const QDir& folder);

    int id = 0;
    int version = 0;
    QString title;
    int artistId = 0;
    QString artist;
    int difficulty = 0;
    int slowTempo = 0;
    QColor color;
    QString about;
    QStringList tips;
    std::vector<Placement> position;
    std::vector<Segment> segments;

    std::string musicXml;
    Song song;
    Notes accompaniment;
};

} // namespace velmora::demo
