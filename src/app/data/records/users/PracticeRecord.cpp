#include "app/data/records/users/PracticeRecord.h"

#include "app/data/util/GUID.h"
#include "platform/io/Conversions.h"

namespace velmora {

QString PracticeRecord::makeUuid(unsigned userId, const QDateTime& date)
{
    const std::string stamp = base36Text(userId) + '-' + base36Text(date.toMSecsSinceEpoch()) + '-';
    return toQString(stamp).toUpper() + GUID::create();
}

void PracticeRecord::setSelection(const std::optional<notation::Selection>& selection)
{
    _selection = selection;
    startMeasureId = endMeasureId = startDivisionIndex = endDivisionIndex = -1;
    if (!selection)
        return;
    const auto& start = selection->startPoint.measureModelPoint;
    const auto& end = selection->endPoint.measureModelPoint;
    startMeasureId = start.measureId;
    startDivisionIndex = start.divisionIndex;
    endMeasureId = end.measureId;
    endDivisionIndex = end.divisionIndex;
}

} // namespace velmora
