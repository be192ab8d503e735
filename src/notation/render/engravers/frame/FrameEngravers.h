/*
 * Declares four independent engravers for the frame of a system, each of which does its work in
 * one `render` call and keeps no state of its own.
 */
#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

class PartNameEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();
};

class SystemStartBarlineEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();
};

// Besides drawing, `render` sets `bottomStaffBottom` on the system view.
class StaffLineEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();
};

/// Numbers the first measure of a system.
class MeasureNumberEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();
};

} // namespace velmora::notation
