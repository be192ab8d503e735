#pragma once

#include "Lesson.h"
#include "Studio.h"

namespace velmora::demo {

/// The time in the video at which the score begins.
inline constexpr double VIDEO_LEAD_IN_SECONDS = 3;

/// Films `song`, which is the lesson's or one hand of it: its notes fall onto the keys and light them.
void writeVideo(const Lesson& lesson, const Song& song, Studio& studio, const QString& path);

} // namespace velmora::demo
