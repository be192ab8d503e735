#pragma once

#include "platform/core/Number.h"

#include <QString>

namespace velmora {

namespace notation {
struct TimeModel;
}

/// The metre of a score (`beats`, `beatType`), or an entry of the web service's list of metres (the other fields).
struct TimeSignature {
    int beats = 0;
    int beatType = 0;
    unsigned id = 0;
    QString name;
    double upper = NaN;
    double lower = NaN;

    static TimeSignature of(const notation::TimeModel& time);

    /// 3 in a compound metre, otherwise 2.
    unsigned maxSubdivisions() const { return beats > 3 && beats % 3 == 0 ? 3 : 2; }
    QString label() const;
};

} // namespace velmora
