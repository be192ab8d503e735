#pragma once

#include "app/data/records/performance/KeyboardNote.h"
#include "app/player_screens/keyboard/KeyboardKey.h"

#include <map>

namespace velmora {

/// The on-screen piano: it can be played by touch, lights the keys that are down and shows the lesson's fingerings.
class Keyboard : public View {
    Q_OBJECT
    /// The white keys, and then the black ones that lie over them.
    VELMORA_PROPERTY(QList<QObject*>, keys, setKeys);
    VELMORA_PROPERTY(double, height, setHeight);

public:
    using View::View;

    /// Builds the keys anew for a range, both ends included, across `width`. 0 to 0 means no keyboard.
    void setKeyboardSize(int lowest, int highest, double width);
    int startingPitch() const { return _startingPitch; }
    int endingPitch() const { return _endingPitch; }

    /// Null outside the range.
    KeyboardKey* keyOf(int midiPitch) const;

    void highlightKeyboardNote(const KeyboardNote& note);
    void removeHighlightedKeyboardNote(const KeyboardNote& note);

    /// Kept for a later range if its key is not in this one.
    void addFingering(const LessonFingering& fingering);
    void clearFingerings();
    /// Of two on one key, the later shows.
    void refreshFingerings();

private:
    void createKeyboardKeys(double width);
    KeyboardKey& createKeyboardKey(int midiPitch);
    void positionBlackKey(KeyboardKey& key) const;

    int _startingPitch = 0;
    int _endingPitch = 0;
    std::map<int, KeyboardKey*> _keysByPitch;
    std::vector<LessonFingering> _fingerings;
};

} // namespace velmora
