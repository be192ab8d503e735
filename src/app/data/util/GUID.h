#pragma once

#include <QString>

namespace velmora::GUID {

/// 32 upper-case hexadecimal digits, grouped 8-4-4-4-12.
QString create();

} // namespace velmora::GUID
