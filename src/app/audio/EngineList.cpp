/*
 * Reads one of the engine's lists through member function pointers, chooses an entry by its index
 * and remembers its name. Choices by name, from the settings or by default all end in select,
 * which updates the engine and the remembered name together or leaves both alone.
 */
#include "app/audio/EngineList.h"

#include "app/data/settings/LocalSettingService.h"

namespace velmora {

EngineList::EngineList(IVelmoraJUCE& engine, Operations operations, LocalSettingService& settings,
                       const VelmoraSetting& key)
    : _engine(engine), _operations(operations), _settings(settings), _key(key)
{}

QStringList EngineList::names() const
{
    QStringList names;
    for (std::uint32_t index = 0, count = std::invoke(_operations.count, _engine); index < count; ++index)
        names.append(std::invoke(_operations.name, _engine, index));
    return names;
}

void EngineList::selectByName(const QString& name, bool save)
{
    const QStringList offered = names();
    // A missing name gives -1, which is raised to 0 for the selection, while the test before
    // storing still sees the -1.
    const qsizetype index = offered.indexOf(name);
    select(offered, std::max<qsizetype>(index, 0));
    if (save && index >= 0)
        _settings.setValue(_key, name);
}

bool EngineList::selectStored()
{
    const QVariant stored = _settings.getValue(_key);
    if (!stored.isNull())
        selectByName(stored.toString(), false);
    return !stored.isNull();
}

void EngineList::load(qsizetype defaultIndex)
{
    if (selectStored())
        return;
    // Select leaves the remembered name alone when the index is out of range, so without this an
    // earlier choice would still look current.
    _selected.clear();
    select(names(), defaultIndex);
}

void EngineList::select(const QStringList& names, qsizetype index)
{
    if (index >= names.size())
        return;
    std::invoke(_operations.select, _engine, index);
    _selected = names[index];
}

} // namespace velmora
