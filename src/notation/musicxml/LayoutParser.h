#pragma once

#include "notation/model/ScoreAppearanceModel.h"
#include "notation/musicxml/Scaler.h"

namespace velmora::notation {

/// Reads the measurements of a score. Whatever an element leaves out keeps its inherited or default value.
class LayoutParser {
public:
    explicit LayoutParser(Scaler scaler) : _scaler(scaler) {}

    static Scaler scaling(XmlElement scaling);

    ScoreAppearanceModel appearance(XmlElement defaults) const;
    PageLayoutModel pageLayout(XmlElement element) const;
    SystemLayoutModel systemLayout(XmlElement element, SystemLayoutModel inherited = {}) const;
    StaffLayoutModel staffLayout(XmlElement element, StaffLayoutModel inherited = {}) const;

private:
    Scaler _scaler;
};

} // namespace velmora::notation
