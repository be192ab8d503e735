/*
 * Declares the functions that read account, catalog and version records from a reply. They hold no
 * state and can be passed as the `read` argument of `ReplyObject::list` or `optional`.
 */
#pragma once

#include "app/data/records/ApplicationVersion.h"
#include "app/data/records/catalog/LessonCatalog.h"
#include "app/data/records/users/User.h"
#include "app/data/service/readers/ReplyObject.h"

namespace velmora {

namespace ApiSessionFactory {
ApiSession deserialize(const ReplyObject& reply);
}

namespace UserFactory {
User deserializeAuthUser(const ReplyObject& reply);
// Fills only the id, username and total points.
User deserializeTopScorer(const ReplyObject& reply);
} // namespace UserFactory

namespace LessonCatalogFactory {
LessonCatalog deserialize(const ReplyObject& reply);
LessonCatalogLessonCourse deserializeLessonCourse(const ReplyObject& reply);
LessonCatalogLesson deserializeLesson(const ReplyObject& reply);
} // namespace LessonCatalogFactory

namespace ApplicationVersionFactory {
ApplicationVersion unpack(const ReplyObject& reply);
}

} // namespace velmora
