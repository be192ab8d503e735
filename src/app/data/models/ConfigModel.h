#pragma once

#include <QString>

namespace velmora {

/// Where the web service is and how the application names itself to it. Filled once, at start-up.
struct ConfigModel {
    /// The web service's base address, without a trailing slash: HTTPS, or HTTP on this machine.
    QString gateway;
    QString website;
    /// Sent with the update check.
    QString appKey;
    /// Beats per minute above which a compound metre gets the longer count-in.
    unsigned compoundMeterFastTempoCutOff = 0;
};

} // namespace velmora
