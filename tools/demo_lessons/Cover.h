#pragma once

#include "Lesson.h"

namespace velmora::demo {

/// A square landscape whose hills are the rise and fall of the melody, under a sun of the lesson's colour.
void writeCover(const Lesson& lesson, const QString& path);

} // namespace velmora::demo
