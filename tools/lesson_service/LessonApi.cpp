/*
 * Maps the path of a call to a handler and runs it under one lock, turning a thrown refusal into
 * the reply. Apart from registering, signing in and the update check, the handlers first ask the
 * accounts whose session it is, which throws if there is none. Listings come from the lesson
 * folder, which is the same for everybody, and get the learner's own scores added on a copy. New
 * practice records take the opposite way: they are counted into a copy of the account, which is
 * saved once all of them are accepted.
 */
#include "lesson_service/LessonApi.h"

#include <algorithm>
#include <set>

namespace velmora::lesson_service {
namespace {

// The totals come from the progress in the given account, so after counting records it must be the
// updated copy.
QJsonObject userOf(const Account& account)
{
    return {{"id", qint64{account.id}},
            {"username", account.username},
            {"email", account.email},
            {"firstname", account.firstname},
            {"lastname", account.lastname},
            {"total_points", qint64{account.progress.points}},
            {"total_stars", qint64{account.progress.stars}},
            {"total_time", qint64{account.progress.seconds()}}};
}

// The listing is taken by value, as the original in the lesson folder is shared by all learners. A
// segment that was never practised gets no "scoreAggregate" at all.
QJsonObject withProgress(QJsonObject listing, const Progress& progress)
{
    QJsonArray segments;
    for (const QJsonValue entry : listing["segments"].toArray()) {
        QJsonObject segment = entry.toObject();
        if (const QJsonValue aggregate = progress.aggregateOf(entry["id"].toInt()); aggregate.isObject())
            segment["scoreAggregate"] = aggregate;
        segments.append(segment);
    }
    listing["segments"] = segments;
    return listing;
}

/// Every learner owns every lesson, so other filters let all of them pass.
bool passes(const QJsonObject& listing, const Fields& filter)
{
    if (filter.text("type") == "lessonType")
        return listing["type"] == filter.text("lessonType");
    if (filter.text("type") != "columnCriteria" || filter.text("column") != "Difficulty")
        return true;
    // With a bound of 3, ">=" lets difficulties 3 and 4 pass and "<=" lets 2 and 3 pass. Any other
    // criteria text asks for exactly 3.
    const double difficulty = listing["difficulty"].toDouble();
    const double bound = filter.number("value");
    const QString criteria = filter.text("criteria");
    return criteria == ">=" ? difficulty >= bound : criteria == "<=" ? difficulty <= bound : difficulty == bound;
}

/// A count of 0 asks for everything.
QJsonArray pageOf(const std::vector<QJsonObject>& all, const Fields& call)
{
    const qsizetype count = call.natural("count");
    QJsonArray page;
    // An offset of 20 and a count of 10 give the indexes 20 to 29. An offset past the end gives an
    // empty page.
    for (std::size_t index = call.natural("offset"); index < all.size() && (count == 0 || page.size() < count); ++index)
        page.append(all[index]);
    return page;
}

QJsonObject echoOf(const Fields& record, qint64 id, int progress)
{
    QJsonObject echo{{"detail", "stub"},
                     {"id", id},
                     {"progress", progress},
                     {"mode", record.text("mode")},
                     {"hands", record.text("hands")}};
    // These go back as numbers even though the form carries text; one that is missing or
    // unreadable becomes 0.
    for (const char* name : {"date", "user_id", "lesson_id", "segment_id", "duration", "noteScore", "bonusScore",
                             "totalScore", "starScore", "scorePercentage", "tempo", "rhythmAccNotes",
                             "rhythmInAccNotes", "wrongNotes", "missedNotes", "totalNotes"})
        echo[name] = record.number(name);
    return echo;
}

} // namespace

std::optional<QJsonObject> LessonApi::answer(const QString& path, const Fields& call)
{
    // Paths must match exactly. A new call needs an entry here as well as its method.
    static const std::map<QString, QJsonObject (LessonApi::*)(const Fields&)> HANDLERS{
        {"/users/register", &LessonApi::registerUser},
        {"/auth/start-session", &LessonApi::startSession},
        {"/lessons", &LessonApi::listLessons},
        {"/lesson-courses/lessons", &LessonApi::listCourseLessons},
        {"/lessons/vma", &LessonApi::fetchPackages},
        {"/practiceRecords/add-records", &LessonApi::addRecords},
        {"/applications/update-check", &LessonApi::checkForUpdate}};

    // The table never changes once built, so it can be searched before the lock is taken.
    const auto handler = HANDLERS.find(path);
    if (handler == HANDLERS.end())
        return std::nullopt;
    try {
        // Held until the handler has built its reply, because handlers use references into the
        // account list that another call's save would invalidate.
        const std::scoped_lock lock(_mutex);
        return (this->*handler->second)(call);
    } catch (const Refusal& refusal) {
        // Only refusals become replies here; other exceptions, such as a failed save, pass on to
        // the caller.
        return refusal.toJson();
    }
}

QJsonObject LessonApi::registerUser(const Fields& call)
{
    _accounts.add(call);
    return {};
}

QJsonObject LessonApi::startSession(const Fields& call)
{
    // This throws on a wrong login, so a session is started only for an account that was found and
    // matched.
    const Account& account = _accounts.authenticate(call.text("login"), call.text("password"));
    return {{"ApiSession", _accounts.startSession(account)},
            {"User", userOf(account)},
            {"LessonCatalog", QJsonObject{{"LessonCourse", _folder.courses()}}}};
}

QJsonObject LessonApi::listLessons(const Fields& call)
{
    const Account& account = _accounts.ownerOfSession(call);
    const std::vector<Fields> filters = call.entries("filters");
    std::vector<QJsonObject> listings;
    // A lesson must pass every filter; without filters all are listed.
    for (const ServedLesson& lesson : _folder.lessons() | std::views::values)
        if (std::ranges::all_of(filters, [&](const Fields& filter) { return passes(lesson.listing, filter); }))
            listings.push_back(withProgress(lesson.listing, account.progress));
    // The lessons come in order of their ids and the sort is stable, so equal names keep that
    // order and pages do not shift between calls.
    std::ranges::stable_sort(listings, {},
                             [](const QJsonObject& listing) { return listing["name"].toString().toLower(); });
    return {{"Lessons", pageOf(listings, call)}};
}

QJsonObject LessonApi::listCourseLessons(const Fields& call)
{
    const Account& account = _accounts.ownerOfSession(call);
    std::vector<QJsonObject> entries;
    for (const QJsonValue course : _folder.courses()) {
        // Only the course named by the first filter is listed.
        if (course["id"] != call.number("filters[0][lessonCourseId]"))
            continue;
        // The lookup by at() cannot fail, since the folder refuses a course with an unknown lesson
        // when it is read. Entries are numbered from 1 before the page is cut, so an entry keeps
        // its id whatever the offset.
        for (const QJsonValue id : course["lessons"].toArray())
            entries.push_back({{"id", qint64{std::ssize(entries) + 1}},
                               {"courseId", course["id"]},
                               {"lesson", withProgress(_folder.lessons().at(id.toInt()).listing, account.progress)}});
    }
    return {{"LessonCourseLessons", pageOf(entries, call)}};
}

QJsonObject LessonApi::fetchPackages(const Fields& call)
{
    // Called just for its throw when nobody is signed in.
    _accounts.ownerOfSession(call);
    QJsonArray packages;
    for (const Fields& wanted : call.entries("lessonVersion")) {
        const auto lesson = _folder.lessons().find(wanted.natural("lessonId"));
        // Version 0, or none, accepts whichever version is served. One unknown lesson or other
        // version refuses the whole call, even if earlier ones were found.
        const double version = wanted.number("versionNumber");
        if (lesson == _folder.lessons().end() || (version != 0 && version != lesson->second.version))
            throw Refusal(Refusal::NOT_FOUND, "There is no such lesson version");
        // JSON cannot hold raw bytes, hence the Base64 text.
        packages.append(QString(lesson->second.package.toBase64()));
    }
    return {{"VMAs", packages}};
}

QJsonObject LessonApi::addRecords(const Fields& call)
{
    // A copy, so that the records count together or not at all: if the third belongs to another
    // user, the first two are dropped with it.
    Account account = _accounts.ownerOfSession(call);
    Award total;
    QJsonArray echoes;
    std::set<unsigned> segmentIds;
    for (const Fields& record : call.entries("practiceRecords")) {
        if (record.natural("user_id") != account.id)
            throw Refusal(Refusal::FORBIDDEN, "The record is another user's");
        const Award award = account.progress.count(record);
        total.timePoints += award.timePoints;
        total.performancePoints += award.performancePoints;
        total.stars += award.stars;
        // The id is the place of the record's guid in the history, from 1, so a record sent twice
        // gets the same id both times. One that is not in the history, for lack of a guid or of
        // time, gets 0.
        echoes.append(echoOf(record, account.progress.records.lastIndexOf(record.text("guid")) + 1, award.progress));
        // A set, because several records of one segment need just one aggregate in the reply.
        segmentIds.insert(record.natural("segment_id"));
    }
    // Saved before the reply is built, so points are not reported if storing them failed.
    _accounts.save(account);

    QJsonArray aggregates;
    for (const unsigned segmentId : segmentIds)
        if (const QJsonValue aggregate = account.progress.aggregateOf(segmentId); aggregate.isObject())
            aggregates.append(aggregate);
    // "User" carries the totals of all time, while the awarded points and stars are those of this
    // call alone.
    return {{"User", userOf(account)},
            {"PracticeRecords", echoes},
            {"UserSegmentAggregates", aggregates},
            {"Badges", QJsonArray()},
            {"TimeSessionPointsAwarded", total.timePoints},
            {"PerformanceSessionPointsAwarded", total.performancePoints},
            {"StarsAwarded", total.stars}};
}

} // namespace velmora::lesson_service
