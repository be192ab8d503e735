#pragma once

#include "app/audio/native/IVelmoraJUCE.h"
#include "app/data/settings/VelmoraSetting.h"

namespace velmora {

class LocalSettingService;

/// One of the engine's lists of names, of which one entry is chosen and may be stored under a setting.
class EngineList {
public:
    struct Operations {
        std::uint32_t (IVelmoraJUCE::*count)();
        QString (IVelmoraJUCE::*name)(std::uint32_t);
        void (IVelmoraJUCE::*select)(std::uint32_t);
    };

    EngineList(IVelmoraJUCE& engine, Operations operations, LocalSettingService& settings, const VelmoraSetting& key);

    QStringList names() const;
    /// Empty until a choice is made.
    const QString& selected() const { return _selected; }

    /// A name that is not offered falls back to the first entry without being stored, so that the stored one is
    /// chosen again once it is back.
    void selectByName(const QString& name, bool save);
    /// Tells whether there was a stored name.
    bool selectStored();
    /// Selects the stored name, or else the entry `defaultIndex` if there is one.
    void load(qsizetype defaultIndex = 0);
    /// Takes the first entry as chosen without telling the engine.
    void assumeFirst() { _selected = names().value(0); }

private:
    void select(const QStringList& names, qsizetype index);

    IVelmoraJUCE& _engine;
    Operations _operations;
    LocalSettingService& _settings;
    const VelmoraSetting& _key;
    QString _selected;
};

} // namespace velmora
