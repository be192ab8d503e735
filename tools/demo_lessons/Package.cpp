/*
 * Writes a lesson as a folder of files with `lesson.xml` to describe them. The `Packager` walks
 * through the lesson once, adding XML nodes and making each cover, track, score, video and handout
 * at the moment its node is added. Files are known by name, so segments that need the same one
 * share it. The description is saved last, after all the files have been made, so an exception on
 * the way leaves no new description behind.
 */
#include "Package.h"

#include "Cover.h"
#include "Drawing.h"
#include "Handout.h"
#include "Video.h"
#include "engrave/Sheet.h"
#include "platform/core/Guard.h"
#include "platform/io/Files.h"

#include <pugixml.hpp>

#include <sstream>

namespace velmora::demo {
namespace {

using Node = pugi::xml_node;
using Attributes = std::vector<std::pair<const char*, QVariant>>;

// Used both for the encoder and for the `bitRate` attribute, which keeps the two in step.
constexpr int TRACK_KILOBITS = 128;
constexpr double PRINT_SCALE = 3;
/// A segment's id is its lesson's times this, plus its number.
constexpr int SEGMENTS_PER_LESSON = 100;

// Returns the new node, so calls can be nested to build a path of elements. Values of any kind are
// written as their text.
Node add(Node parent, const char* name, const Attributes& attributes = {}, const QVariant& text = {})
{
    Node node = parent.append_child(name);
    for (const auto& [attribute, value] : attributes)
        node.append_attribute(attribute) = qUtf8Printable(value.toString());
    // A default `QVariant` is invalid and leaves the element without text, whereas 0 is valid and
    // gets written.
    if (text.isValid())
        node.text() = qUtf8Printable(text.toString());
    return node;
}

void addModes(Node parent, const QStringList& modes)
{
    const Node list = add(parent, "modes");
    for (const QString& mode : modes)
        add(list, "mode", {}, mode);
}

/// Throws if any part of the score could not be engraved.
QImage engraved(const std::string& musicXml)
{
    std::string failures;
    const ErrorReporter reporter([&](std::string_view, const std::string& message) { failures += ' ' + message; });
    notation::Sheet sheet;
    sheet.render(notation::Sheet::read(musicXml));
    // The messages are gathered over both reading and rendering, so the exception carries all that
    // were reported.
    if (!failures.empty())
        throw std::runtime_error("The score cannot be engraved." + failures);
    return sheet.picture(PRINT_SCALE);
}

/// Makes each file as it describes it.
class Packager {
public:
    Packager(const Lesson& lesson, const QDir& folder) : _lesson(lesson), _folder(folder) {}

    void addLesson(Node document)
    {
        const Node root =
            add(document, "lesson",
                {{"pid", _lesson.id}, {"type", "song"}, {"language", "en_US"}, {"version", _lesson.version}});
        add(root, "title", {}, _lesson.title);
        add(root, "difficulty", {}, _lesson.difficulty);
        add(add(root, "artists"), "artist", {{"pid", _lesson.artistId}}, _lesson.artist);
        addAsset(add(root, "coverArt"), "cover.png", "image/png",
                 [&](const QString& path) { writeCover(_lesson, path); });

        // Both lists are created before the loop, which fills them side by side; the tempos thus
        // stay ahead of the tracks in the document.
        const Node tempos = add(root, "tempos");
        const Node tracks = add(root, "audioTracks");
        // If the slow tempo equals the song's own, both entries are still listed, but they share
        // one audio file.
        for (const auto& [type, tempo] : {std::pair("default", _lesson.song.tempo), {"slow", _lesson.slowTempo}}) {
            add(tempos, "tempo", {{"type", type}}, tempo);
            addTrack(tracks, tempo);
        }

        const Node segments = add(root, "segments");
        for (int index = 0; const Segment& segment : _lesson.segments)
            addSegment(segments, segment, index++);
    }

private:
    /// Calls `make` with the file's path, unless an earlier segment has the same file.
    Node addAsset(Node parent, const QString& file, const char* mime, const std::function<void(const QString&)>& make)
    {
        // `insert` tells whether the name is new. The name alone decides, so it must contain
        // whatever makes the content differ, as the tempo does for tracks.
        if (_files.insert(file).second)
            make(_folder.filePath(file));
        // The size is read from the disk, so the file has to exist by now. A shared file still
        // gets a new id for each mention.
        return add(parent, "asset",
                   {{"pid", nextId()}, {"file", file}, {"mime", mime}, {"size", QFileInfo(_folder, file).size()}});
    }

    void addTrack(Node tracks, int tempo)
    {
        const auto record = [&](const QString& path) {
            // A tempo of 80 for a song at 100 gives a stretch of 1.25; without the cast, integer
            // division would make it 1.
            _studio.record(_lesson.accompaniment, {.stretch = static_cast<double>(_lesson.song.tempo) / tempo}, path,
                           {"-c:a", "libvorbis", "-b:a", QString("%1k").arg(TRACK_KILOBITS)});
        };
        const Node track = add(tracks, "audio-track", {{"name", "Piano duet"}, {"tempo", tempo}});
        addAsset(track, QString("accompaniment-%1.ogg").arg(tempo), "audio/ogg", record).append_attribute("bitRate") =
            TRACK_KILOBITS;
    }

    void addSegment(Node segments, const Segment& segment, int index)
    {
        const QString hands = QString::fromUtf8(textOf(segment.hands));
        // Segment ids are derived, not counted: lesson 12 has 1201, 1202 and so on. Up to 100
        // segments fit before the ids would run into those of lesson 13.
        const Node node = add(segments, "segment",
                              {{"pid", _lesson.id * SEGMENTS_PER_LESSON + index + 1},
                               {"index", index},
                               {"hands", hands},
                               {"trackStart", 0},
                               {"slowTrackStart", 0}});
        add(node, "name", {}, segment.name);
        add(node, "description", {}, segment.description);
        addModes(node, segment.modes);
        addFingerings(node, segment.hands);

        const Node assets = add(node, "assets");
        // The file name depends on the hands alone, which is how segments for the same hands come
        // to share their score, video and handout.
        const QString name = segment.hands == Hands::NONE ? "both" : hands.toLower();
        // The functions below hold this text by reference. That works because `addAsset` calls
        // them at once or not at all, and does not keep them.
        const std::string score = scoreFor(segment.hands, _lesson.musicXml);
        const auto writeScore = [&](const QString& path) {
            writeFileAtomically(path, QByteArray::fromStdString(score));
        };
        // A segment that is only read gets no score file, though its handout is still engraved
        // from the same text.
        if (const QStringList scoreModes = segment.scoreModes(); !scoreModes.isEmpty())
            addModes(addAsset(assets, name + ".musicxml", "application/vnd.recordare.musicxml+xml", writeScore),
                     scoreModes);
        if (segment.hasVideo()) {
            // The video receives the whole lesson as well as the song parsed from this segment's
            // score.
            const auto film = [&](const QString& path) { writeVideo(_lesson, Song::read(score), _studio, path); };
            // The video is listed for both modes as soon as the segment has either.
            addModes(addAsset(assets, name + ".flv", "video/x-flv", film), {"play", "followAlong"});
            // Sync points are positions in the video, so a segment without one has none.
            addSyncBlock(node);
        }
        if (segment.modes.contains("read")) {
            const auto print = [&](const QString& path) { writeHandout(_lesson, engraved(score), path); };
            addModes(addAsset(assets, name + ".pdf", "application/pdf", print), {"read"});
        }
    }

    void addFingerings(Node segment, Hands hands)
    {
        const Node list = add(segment, "fingerings");
        // A segment for one hand lists that hand's keys; one for both hands or for none lists them
        // all. The colours are those of the handout's badges.
        for (const Placement& key : _lesson.position)
            if (hands == key.hand || hands == Hands::BOTH || hands == Hands::NONE)
                add(list, "fingering", {{"pid", nextId()}, {"pitch", key.pitch}, {"color", badgeOf(key.hand).name()}},
                    key.finger);
    }

    void addSyncBlock(Node segment)
    {
        const Node points = add(add(add(segment, "syncBlocks"), "syncBlock", {{"pid", nextId()}}), "syncPoints");
        // Song time starts after the video's lead-in, so that is added to every position. Seconds
        // are written with three decimals.
        const auto addPoint = [&](const Measure& measure, int division, double seconds) {
            add(points, "syncPoint",
                {{"pid", nextId()},
                 {"measure", measure.number},
                 {"division", division},
                 {"position", QString::number(VIDEO_LEAD_IN_SECONDS + seconds, 'f', 3)}});
        };
        for (const Measure& measure : _lesson.song.measures)
            addPoint(measure, 0, measure.start);
        // The player takes the last point for the end of its division, not for its start.
        const Measure& last = _lesson.song.measures.back();
        // The last measure therefore has two points. With 4 divisions, they are division 0 at its
        // start and division 3 at its end.
        addPoint(last, last.numDivisions - 1, last.end);
    }

    // Counts from 1 through the assets, fingerings, sync blocks and sync points, in the order they
    // are added, so adding a node earlier shifts the ids after it.
    int nextId() { return ++_lastId; }

    // Only a reference, so the lesson must outlive the packager.
    const Lesson& _lesson;
    QDir _folder;
    Studio _studio;
    std::set<QString> _files;
    int _lastId = 0;
};

} // namespace

void writePackage(const Lesson& lesson, const QDir& folder)
{
    const QString path = folder.filePath("lesson.xml");
    // The assets go into this same folder, so it must exist before the packager makes the first
    // one.
    createParentFolders(path);
    pugi::xml_document document;
    Packager(lesson, folder).addLesson(document);
    std::ostringstream text;
    document.save(text, "  ");
    writeFileAtomically(path, QByteArray::fromStdString(text.str()));
}

} // namespace velmora::demo
