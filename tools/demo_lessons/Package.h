#pragma once

#include "Lesson.h"

namespace velmora::demo {

/// Makes every file of the lesson in `folder`, and last of all the lesson.xml that names them.
void writePackage(const Lesson& lesson, const QDir& folder);

} // namespace velmora::demo
