/*
 * Reads the lessons folder once, at construction, into listings, compressed packages and a table
 * of the files that may be requested. Each subfolder with a lesson document is parsed, and its
 * assets are checked and rewritten to point at this service, before the listing and the package
 * are made from the changed document. The courses come last, because they are checked against the
 * lessons. Any mistake throws, so a finished object is complete, and its public methods only read.
 */
#include "lesson_service/LessonFolder.h"

#include "platform/io/Crypto.h"
#include "platform/io/Files.h"
#include "platform/io/Zlib.h"

#include <QJsonDocument>
#include <QUrl>

#include <pugixml.hpp>

#include <sstream>

namespace velmora::lesson_service {
namespace {

constexpr QLatin1String LESSON_FILE("lesson.xml");

// Missing attributes and children do not fail: they read as 0 or as empty text.
QJsonObject listingOfSegment(pugi::xml_node segment)
{
    QJsonArray modes;
    for (const pugi::xml_node mode : segment.child("modes").children("mode"))
        modes.append(mode.child_value());
    return {{"id", segment.attribute("pid").as_int()},           {"index", segment.attribute("index").as_int()},
            {"hands", segment.attribute("hands").value()},       {"name", segment.child_value("name")},
            {"description", segment.child_value("description")}, {"modes", modes}};
}

QJsonObject listingOf(pugi::xml_node lesson)
{
    QJsonArray segments;
    for (const pugi::xml_node segment : lesson.child("segments").children("segment"))
        segments.append(listingOfSegment(segment));

    QJsonObject listing{{"detail", "detailedLibrary"},
                        {"id", lesson.attribute("pid").as_int()},
                        {"name", lesson.child_value("title")},
                        {"type", lesson.attribute("type").value()},
                        {"difficulty", lesson.child("difficulty").text().as_int()},
                        {"tileTextA", lesson.child_value("tileTextA")},
                        {"tileTextB", lesson.child_value("tileTextB")},
                        {"hasVideo", bool(lesson.select_node(".//asset[@mime='video/x-flv']"))},
                        {"hasAccompaniments", bool(lesson.child("audioTracks").child("audio-track"))},
                        {"segments", segments}};
    // If a lesson names several artists, the last one is listed.
    if (const pugi::xml_node artist = lesson.select_node("artists/artist[last()]").node())
        listing["artist"] = QJsonObject{{"id", artist.attribute("pid").as_int()}, {"name", artist.child_value()}};
    // By now this address is the one that describeAsset wrote, not the one in the lesson's own
    // file.
    if (const pugi::xml_node url = lesson.first_element_by_path("coverArt/asset/source/url"))
        listing["coverArt"] = QJsonObject{{"url", url.child_value()}};
    return listing;
}

void describeAsset(pugi::xml_node asset, const QString& url, const QFileInfo& file)
{
    // The old size and source are removed first, as appending would otherwise leave a second one
    // beside them. The document changes in memory only; the file on disk stays as it is.
    asset.remove_attribute("size");
    asset.append_attribute("size") = file.size();
    asset.remove_child("source");
    pugi::xml_node address = asset.append_child("source").append_child("url");
    // The checksum is taken from the file as it is now, so a file changed while the service runs
    // no longer matches its package.
    address.append_attribute("md5") = md5HexOfFile(file.canonicalFilePath()).toLatin1().constData();
    address.text() = url.toUtf8().constData();
}

QByteArray compressed(const pugi::xml_document& document)
{
    std::ostringstream xml;
    // Raw format leaves out indentation and line breaks between elements, which keeps the package
    // small.
    document.save(xml, "", pugi::format_raw);
    return Zlib::deflate(QByteArray::fromStdString(xml.str()));
}

} // namespace

// The closing slash matters to the prefix test in readLesson: without it, a root of "/lessons"
// would also match "/lessons-old/a.xml".
LessonFolder::LessonFolder(const QDir& folder, QString baseAddress)
    : _root(folder.canonicalPath() + '/'), _baseAddress(std::move(baseAddress))
{
    // Subfolders without a lesson document are skipped, not reported.
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (const QDir lessonFolder(folder.filePath(name)); lessonFolder.exists(LESSON_FILE))
            readLesson(lessonFolder);
    // Must follow the lessons, as each course is checked against them.
    readCourses(folder.filePath("courses.json"));
}

std::optional<QString> LessonFolder::fileAt(const QString& requestPath) const
{
    // The request path is only a key of this table and is never joined to a folder, so a path that
    // no lesson named finds nothing.
    const auto found = _files.find(requestPath);
    return found == _files.end() ? std::nullopt : std::optional(found->second);
}

void LessonFolder::readLesson(const QDir& folder)
{
    const QString path = folder.filePath(LESSON_FILE);
    pugi::xml_document document;
    if (const auto result = document.load_file(QFile::encodeName(path)); !result)
        throw FileError(path, result.description());
    const pugi::xml_node root = document.document_element();
    const int id = root.attribute("pid").as_int();
    const int version = root.attribute("version").as_int();
    // A missing or unreadable number reads as 0 and is refused here too. The id must be unique
    // because it is the key of the lesson and part of its file paths.
    if (id <= 0 || version <= 0 || _lessons.contains(id))
        throw FileError(path, "A lesson needs a version and a pid of its own, both above 0");

    const QString filesPath = "/files/" + QString::number(id) + '/';
    for (const pugi::xpath_node asset : root.select_nodes(".//asset")) {
        const QString name = asset.node().attribute("file").value();
        const QFileInfo file(folder, name);
        // The canonical path has its links resolved, so a link inside a lesson folder cannot lead
        // out of the lessons folder.
        if (!isPlainFileName(name) || !file.isFile() || !file.canonicalFilePath().startsWith(_root))
            throw FileError(path, "The asset \"" + name + "\" is not a file in the lesson's folder");
        // The key has the plain name and the address the encoded one: "my score.xml" is reached as
        // "my%20score.xml", so requests must be looked up decoded.
        _files[filesPath + name] = file.canonicalFilePath();
        describeAsset(asset.node(), _baseAddress + filesPath + QUrl::toPercentEncoding(name), file);
    }

    // Taken after the loop over the assets, so that the cover art has its new address.
    const QJsonObject listing = listingOf(root);
    if (listing["type"] == "song" && !listing.contains("artist"))
        throw FileError(path, "A song needs an artist");
    // Compressed last, when the document has all its sizes, checksums and addresses.
    _lessons[id] = {listing, version, compressed(document)};
}

void LessonFolder::readCourses(const QString& path)
{
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path));
    // Text that is not JSON gives an empty document, so it ends here as well.
    if (!document.isArray())
        throw FileError(path, "Not a JSON list");
    _courses = document.array();
    // Other code looks up the lessons of a course without a check and relies on this one.
    for (const QJsonValue course : std::as_const(_courses))
        for (const QJsonValue id : course["lessons"].toArray())
            if (!_lessons.contains(id.toInt()))
                throw FileError(path, "There is no lesson " + id.toVariant().toString());
}

} // namespace velmora::lesson_service
