#pragma once

#include "Lesson.h"

namespace velmora::demo {

/// One PDF page: where the hands go, what to look out for, and the music.
void writeHandout(const Lesson& lesson, const QImage& score, const QString& path);

} // namespace velmora::demo
