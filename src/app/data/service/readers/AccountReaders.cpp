/*
 * Turns reply objects about sessions, users, the lesson catalog and application versions into
 * plain records. The functions copy member by member through the lenient `ReplyObject` getters, so
 * a missing scalar gives an empty value instead of a failure. Lists are stricter: a member that is
 * there but is no list throws `ReplyError`. Nothing is kept between calls.
 */
#include "app/data/service/readers/AccountReaders.h"

#include "app/data/util/VectorUtil.h"
#include "platform/core/Number.h"

namespace velmora {

ApiSession ApiSessionFactory::deserialize(const ReplyObject& reply)
{
    return {.id = reply.natural("id"), .token = reply.text("token")};
}

User UserFactory::deserializeAuthUser(const ReplyObject& reply)
{
    return {.id = reply.natural("id"),
            .username = reply.line("username"),
            .firstname = reply.line("firstname"),
            .lastname = reply.line("lastname"),
            .email = reply.text("email"),
            .total_points = reply.natural("total_points"),
            .total_stars = reply.natural("total_stars"),
            .total_songs_played = reply.natural("total_songs_played"),
            .total_time = reply.natural("total_time"),
            .partner = reply.text("partner"),
            .welcome = reply.text("welcome"),
            .roles = VectorUtil::toArrayCollection(reply.list("roles", ReplyObject::textOf))};
}

User UserFactory::deserializeTopScorer(const ReplyObject& reply)
{
    return {
        .id = reply.natural("id"), .username = reply.line("username"), .total_points = reply.natural("total_points")};
}

LessonCatalog LessonCatalogFactory::deserialize(const ReplyObject& reply)
{
    return {.courses = reply.list("LessonCourse", deserializeLessonCourse),
            .lessons = reply.list("Lesson", deserializeLesson)};
}

LessonCatalogLessonCourse LessonCatalogFactory::deserializeLessonCourse(const ReplyObject& reply)
{
    // The inner braces fill the leading part of the record and so come first; the lesson ids
    // follow. An id may be sent as 12 or as "12", since `numberOf` makes 12 of both.
    return {{.id = reply.natural("id"),
             .name = reply.line("name"),
             .includedInBootcamp = reply.truth("includedInBootcamp")},
            reply.list("lessons", [](const QJsonValue& id) { return toUint(ReplyObject::numberOf(id)); })};
}

LessonCatalogLesson LessonCatalogFactory::deserializeLesson(const ReplyObject& reply)
{
    return {.id = reply.natural("id"),
            .name = reply.line("name"),
            .type = reply.text("type"),
            .difficulty = reply.integer("difficulty")};
}

ApplicationVersion ApplicationVersionFactory::unpack(const ReplyObject& reply)
{
    // Only a value equal to 1 makes a version mandatory. The text "0" becomes 0 and gives false,
    // whereas `truth` would take it for true; a missing member is NaN, which equals nothing.
    return {.id = reply.natural("id"),
            .version = reply.text("version"),
            .released = reply.date("released"),
            .mandatory = reply.real("mandatory") == 1,
            .descriptionText = reply.text("descriptionText"),
            .descriptionHTML = reply.text("descriptionHTML")};
}

} // namespace velmora
