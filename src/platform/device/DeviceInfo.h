#pragma once

#include <QSize>
#include <QString>

namespace velmora::DeviceInfo {

/// The kernel's name and version, such as "Linux 6.1.0".
QString operatingSystem();

/// Of the main screen, in physical pixels; 0 by 0 without a screen.
QSize screenResolution();

/// Whether the learner can touch the screen, so that a text says "Tap" rather than "Click".
bool hasTouchScreen();

/// The user's locale, such as "en_US".
QString language();

/// The facts above and the toolkit's version as one URL-encoded list.
QString capabilities();

} // namespace velmora::DeviceInfo
