#pragma once

#include "notation/model/NoteModel.h"
#include "notation/render/VectorCursor.h"

namespace velmora::notation {

/// Walks the printed notes of a chord in the sense that its subclass chooses. It starts on the top note, so seek first.
class NoteCursorBase {
public:
    /// `notes` run from top to bottom.
    explicit NoteCursorBase(std::span<NoteModel* const> notes) : _notes(notes) {}

    std::ptrdiff_t length() const { return _notes.length(); }
    bool hasNext() const { return ascendingSeek() ? _notes.hasNext() : _notes.hasPrevious(); }
    NoteModel* current() const { return _notes.current() ? *_notes.current() : nullptr; }

    /// Just before the first note of the walk.
    void seekToStart() { seekPast(!ascendingSeek()); }
    void seekToEnd() { seekPast(ascendingSeek()); }
    // A move gives null as it steps off an end; one more throws `EngravoRenderError`.
    NoteModel* moveNext() { return move(ascendingSeek()); }
    NoteModel* movePrevious() { return move(!ascendingSeek()); }

    // Null for a chord without printed notes.
    NoteModel* topNote() const { return length() == 0 ? nullptr : *_notes.begin(); }
    NoteModel* bottomNote() const { return length() == 0 ? nullptr : *std::prev(_notes.end()); }

protected:
    ~NoteCursorBase() = default;

private:
    /// Whether the walk goes by rising index, that is down the chord.
    virtual bool ascendingSeek() const = 0;

    void seekPast(bool bottom);
    NoteModel* move(bool downward);

    VectorCursor<NoteModel*> _notes;
};

class NoteDirectionCursor final : public NoteCursorBase {
public:
    using NoteCursorBase::NoteCursorBase;

    DirectionType seekDirection = DirectionType::DOWN;

private:
    bool ascendingSeek() const override { return seekDirection == DirectionType::DOWN; }
};

/// Sees the notes from the stem.
class NoteProximityCursor final : public NoteCursorBase {
public:
    NoteProximityCursor(std::span<NoteModel* const> notes, bool stemUp) : NoteCursorBase(notes), _stemUp(stemUp) {}

    DirectionType seekDirection = DirectionType::FROM_FLAGS;

    NoteModel* closestToFlags() const { return _stemUp ? topNote() : bottomNote(); }
    NoteModel* farthestFromFlags() const { return _stemUp ? bottomNote() : topNote(); }

private:
    bool ascendingSeek() const override
    {
        return seekDirection == (_stemUp ? DirectionType::FROM_FLAGS : DirectionType::TO_FLAGS);
    }

    bool _stemUp;
};

} // namespace velmora::notation
