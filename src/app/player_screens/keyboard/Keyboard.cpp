/*
 * Builds the on-screen piano for a pitch range and keeps its lights and fingerings on the right
 * keys. A rebuild drops the old keys and places the white ones first, because each black key is
 * measured from a white one. Notes and fingerings find their key by pitch, and a pitch without a
 * key is passed over. Fingerings are stored apart from the keys and outlast a rebuild, while
 * lights belong to the keys and go with them.
 */
#include "app/player_screens/keyboard/Keyboard.h"

namespace velmora {
namespace {

constexpr double HEIGHT = 150;
constexpr int HIGHEST_MIDI_PITCH = 127;

// Lights are taken off by colour, so the note of a release must carry the same flags as that of
// its press.
QRgb highlightColorOf(const KeyboardNote& note)
{
    if (note.isUserPlayed)
        return KeyboardKey::USER_COLOR;
    return note.isLeftHanded ? KeyboardKey::LEFT_HAND_COLOR : KeyboardKey::RIGHT_HAND_COLOR;
}

/// In widths of the key. As on a piano, the outer black keys of a group lean outward.
double getBlackKeyOffset(int midiPitch)
{
    switch (midiPitch % 12) {
    case 1:
    case 6:
        return -0.15;
    case 3:
    case 10:
        return 0.15;
    default:
        return 0;
    }
}

} // namespace

void Keyboard::setKeyboardSize(int lowest, int highest, double width)
{
    setKeys({});
    // The map is emptied first, so a look-up made while a release bubbles finds no outgoing key.
    for (const auto& [pitch, key] : std::exchange(_keysByPitch, {})) {
        // Its release would otherwise never come, and the note would be held for good.
        key->letGo();
        key->removeFromParent();
    }

    _startingPitch = lowest;
    _endingPitch = highest;
    const bool hasRange = lowest != 0 || highest != 0;
    setHeight(hasRange ? HEIGHT : 0);
    if (hasRange)
        createKeyboardKeys(width);
}

void Keyboard::createKeyboardKeys(double width)
{
    const int lowest = std::max(_startingPitch, 0);
    const int highest = std::min(_endingPitch, HIGHEST_MIDI_PITCH);
    // A black key takes its measure from a white neighbour.
    if (lowest > highest || (lowest == highest && KeyboardKey::isBlack(lowest)))
        return;

    std::vector<KeyboardKey*> whiteKeys;
    std::vector<KeyboardKey*> blackKeys;
    for (int pitch = lowest; pitch <= highest; ++pitch)
        (KeyboardKey::isBlack(pitch) ? blackKeys : whiteKeys)
            .push_back(_keysByPitch[pitch] = &createKeyboardKey(pitch));

    QList<QObject*> keys;
    // The guard above leaves at least one white key, as no two black keys are adjacent in pitch,
    // so this never divides by zero. For 60 to 72 there are 8; a width of 797 gives a spacing of
    // 100 and keys 98 wide, at 0, 100 and so on to 700.
    const double spacing = (width + 3) / static_cast<double>(whiteKeys.size());
    for (KeyboardKey* const key : whiteKeys) {
        key->setFrame({static_cast<double>(keys.size()) * spacing, 0, spacing - 2, HEIGHT});
        keys.append(key);
    }
    for (KeyboardKey* const key : blackKeys) {
        positionBlackKey(*key);
        keys.append(key);
    }
    // The new keys have no badges yet, so the stored fingerings are put on before the list is
    // published.
    refreshFingerings();
    setKeys(keys);
}

KeyboardKey& Keyboard::createKeyboardKey(int midiPitch)
{
    if (KeyboardKey::isBlack(midiPitch))
        return add(std::make_unique<BlackKeyboardKey>(midiPitch));
    return add(std::make_unique<WhiteKeyboardKey>(midiPitch));
}

void Keyboard::positionBlackKey(KeyboardKey& key) const
{
    // Both neighbours of a black key are white and already have their frames. Only the lowest key
    // of a range lacks one below. Beside a white key from 0 to 98, C# is 65.66 wide and centred at
    // 98 + 1 - 9.85 = 89.15.
    const KeyboardKey* const below = keyOf(key.midiPitch - 1);
    const QRectF neighbour = (below ? below : keyOf(key.midiPitch + 1))->frame();
    const double width = 0.67 * neighbour.width();
    const double centre = (below ? neighbour.right() : neighbour.left()) + 1 + getBlackKeyOffset(key.midiPitch) * width;
    key.setFrame({centre - width / 2, 0, width, 0.6 * HEIGHT});
}

KeyboardKey* Keyboard::keyOf(int midiPitch) const
{
    const auto entry = _keysByPitch.find(midiPitch);
    return entry == _keysByPitch.end() ? nullptr : entry->second;
}

void Keyboard::highlightKeyboardNote(const KeyboardNote& note)
{
    if (KeyboardKey* const key = keyOf(note.midiPitch))
        key->addHighlight(highlightColorOf(note));
}

void Keyboard::removeHighlightedKeyboardNote(const KeyboardNote& note)
{
    if (KeyboardKey* const key = keyOf(note.midiPitch))
        key->removeHighlight(highlightColorOf(note));
}

void Keyboard::addFingering(const LessonFingering& fingering)
{
    _fingerings.push_back(fingering);
    refreshFingerings();
}

void Keyboard::clearFingerings()
{
    for (const LessonFingering& fingering : std::exchange(_fingerings, {}))
        if (KeyboardKey* const key = keyOf(static_cast<int>(fingering.midiPitch)))
            key->setFingering(std::nullopt);
}

void Keyboard::refreshFingerings()
{
    for (const LessonFingering& fingering : _fingerings)
        if (KeyboardKey* const key = keyOf(static_cast<int>(fingering.midiPitch)))
            key->setFingering(fingering);
}

} // namespace velmora
