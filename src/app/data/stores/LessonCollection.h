/*
 * Keeps lessons by their id; a lesson with id 0 has no key, so the base class refuses to add it.
 */
#pragma once

#include "app/data/records/lessons/Lesson.h"
#include "app/data/stores/SyncableCollection.h"

namespace velmora {

class LessonCollection : public SyncableCollection<LessonCollection, Lesson, unsigned> {
public:
    static std::optional<unsigned> keyOf(const Lesson& lesson)
    {
        return lesson.id ? std::optional(lesson.id) : std::nullopt;
    }

    Value getById(unsigned id) const { return find(id); }
};

} // namespace velmora
