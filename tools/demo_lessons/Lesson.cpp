/*
 * Reads a folder's `lesson.json` and `score.musicxml` into one `Lesson`. Small helpers turn JSON
 * values into texts, segments and finger placements, and throw when a member is absent. The song
 * is parsed from the score afterwards, and the accompaniment is then built from the description
 * and the song's measures.
 */
#include "Lesson.h"

#include "platform/io/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora::demo {
namespace {

QJsonValue member(const QJsonValue& object, const QString& name)
{
    // Looking into something that is no object also gives undefined, so a lesson without "artist"
    // is reported as lacking "id". A member set to null passes.
    if (object[name].isUndefined())
        throw std::runtime_error("The description lacks \"" + name.toStdString() + "\".");
    return object[name];
}

QStringList textsOf(const QJsonValue& list)
{
    // A lone string becomes a list of one.
    return list.toVariant().toStringList();
}

Segment segmentOf(const QJsonValue& json)
{
    const std::string handsText = member(json, "hands").toString().toStdString();
    const auto hands = getByType<Hands>(handsText);
    if (!hands)
        throw std::runtime_error("\"" + handsText + "\" names no hands.");
    return {.name = member(json, "name").toString(),
            .description = member(json, "description").toString(),
            .hands = *hands,
            .modes = textsOf(member(json, "modes"))};
}

std::vector<Placement> positionOf(const QJsonValue& json)
{
    std::vector<Placement> position;
    for (const Hands hand : {Hands::LEFT, Hands::RIGHT}) {
        // The place in the text is the finger, and "-" leaves a finger out: "C3 - E3 - G3" sets
        // fingers 1, 3 and 5.
        const QStringList keys = member(json, QString::fromUtf8(textOf(hand))).toString().split(' ');
        for (int index = 0; index < keys.size(); ++index)
            if (keys[index] != "-")
                position.push_back({.hand = hand, .finger = index + 1, .pitch = pitchNamed(keys[index])});
    }
    return position;
}

} // namespace

Lesson Lesson::read(const QDir& folder)
{
    const QString path = folder.filePath("lesson.json");
    QJsonParseError error;
    const QJsonValue json = QJsonDocument::fromJson(readFile(path), &error).object();
    // Broken JSON yields an empty object, so this check must come before the first `member` call,
    // which would blame a missing "id" instead.
    if (error.error != QJsonParseError::NoError)
        throw FileError(path, error.errorString());

    // The initializers run in the order written, so the first missing member is the one reported.
    // A number of the wrong type becomes 0 and a text becomes empty.
    Lesson lesson{.id = member(json, "id").toInt(),
                  .version = member(json, "version").toInt(),
                  .title = member(json, "title").toString(),
                  .artistId = member(json["artist"], "id").toInt(),
                  .artist = member(json["artist"], "name").toString(),
                  .difficulty = member(json, "difficulty").toInt(),
                  .slowTempo = member(json, "slowTempo").toInt(),
                  .color = QColor(member(json, "color").toString()),
                  .about = member(json, "about").toString(),
                  .tips = textsOf(member(json, "tips")),
                  .position = positionOf(member(json, "position")),
                  .musicXml = readFile(folder.filePath("score.musicxml")).toStdString()};
    // The tempo later serves as a divisor for the slow track. This also catches a value that is
    // not a number.
    if (lesson.slowTempo <= 0)
        throw FileError(path, "The slow tempo must be above 0");
    for (const QJsonValue segment : member(json, "segments").toArray())
        lesson.segments.push_back(segmentOf(segment));
    lesson.song = Song::read(lesson.musicXml);
    // Needs the measures, so the song must be read first.
    lesson.accompaniment = accompanimentOf(textsOf(member(json, "accompaniment")), lesson.song.measures);
    return lesson;
}

} // namespace velmora::demo
