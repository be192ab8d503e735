/*
 * Listens to the player's events during a test and turns them into plain values that a test can
 * compare. SetUp subscribes to the evaluation and key events, whose handlers fill _verdicts and
 * litKeys, while event types asked for through watch go to _events. The take functions hand over a
 * list and leave it empty, so a test can check one stretch of play at a time. Tints and marks are
 * instead read from the rendered views at the moment of the call.
 */
#pragma once

#include "app/player/Study.h"

#include <gmock/gmock.h>

namespace velmora {

class PlayerTest : public testing::Test, public PlayerFixture {
protected:
    using Texts = std::vector<std::string>;

    /// The verdicts since the last call, as "correct 60".
    Texts takeVerdicts() { return std::exchange(_verdicts, {}); }
    /// The types of the watched events since the last call.
    Texts takeEvents() { return std::exchange(_events, {}); }

    void watch(const Texts& types)
    {
        // The handler outlives this loop, so it copies the type name instead of referring to the
        // list's element.
        for (const std::string& type : types)
            scope.onAnyClass(
                bus, type, [this, type] { _events.push_back(type); }, 1);
    }

    /// Accurate, mistimed, wrong and missed.
    std::array<int, 4> counts() const
    {
        return {scoring.numRhythmAccurate, scoring.numRhythmInAccurate, scoring.numWrong, scoring.numMissed};
    }

    const PracticeRecord& uploaded() const
    {
        // With no upload, size() - 1 wraps round to a huge index, and at() throws instead of
        // reading out of bounds.
        return recordService.uploads.at(recordService.uploads.size() - 1).records.at(0);
    }

    int headsColored(QRgb color)
    {
        // A note without a view is not counted. Passing 0 counts the heads that have no tint.
        return std::ranges::count_if(notation::musicxml::notesOf(*engravo.score()), [&](const auto* note) {
            const auto view = engravo.locator().getViewByNote(*note);
            return view && view->tint() == color;
        });
    }

    std::vector<std::shared_ptr<notation::SystemView>> systemViews()
    {
        std::vector<std::shared_ptr<notation::SystemView>> views;
        for (const notation::SystemModel* system : engravo.score()->systems)
            views.push_back(engravo.locator().getViewBySystem(*system));
        return views;
    }

    std::vector<EvaluationDisplayNote*> marks()
    {
        // The views own these marks, so the pointers last only as long as the views keep them. Ask
        // again after a new render or take.
        std::vector<EvaluationDisplayNote*> found;
        for (const auto& system : systemViews())
            for (const auto& child : system->children())
                if (auto* mark = dynamic_cast<EvaluationDisplayNote*>(child.get()))
                    found.push_back(mark);
        return found;
    }

    /// Sends a block as the video pane does, when the video stands at `videoSeconds`.
    void reachSyncBlock(std::vector<SyncPoint> points, double videoSeconds)
    {
        const auto block = std::make_shared<SyncBlock>();
        block->syncPoints = std::move(points);
        // This function stays in the model after the call, so the video seems to stand still until
        // the next block replaces it.
        model.timeTrait = [videoSeconds] { return videoSeconds; };
        bus.dispatch(SyncBlockEvent::EXECUTE_SYNC_BLOCK, {.syncBlock = block});
    }

    void SetUp() override
    {
        using E = EvaluationEvent;
        for (const auto type : {E::CORRECT_EVALUATION_NOTE, E::ABSENT_EVALUATION_NOTE,
                                E::INCORRECT_TIME_EVALUATION_NOTE, E::EXTRANEOUS_EVALUATION_NOTE})
            scope.on(bus, type, [this](const E& event) {
                const EvaluationNote& note = *event.evaluationNote;
                _verdicts.push_back(std::string(textOf(note.evaluation)) + ' ' +
                                    std::to_string(note.keyboardNote->midiPitch));
            });
        scope.on(bus, DeviceEvent::KEY_PRESSED,
                 [this](const DeviceEvent& event) { litKeys.insert(event.keyboardNote->midiPitch); });
        scope.on(bus, DeviceEvent::KEY_RELEASED,
                 [this](const DeviceEvent& event) { litKeys.erase(event.keyboardNote->midiPitch); });
    }

    /// What an on-screen keyboard would show.
    std::set<int> litKeys;
    Scope scope;

private:
    Texts _verdicts;
    Texts _events;
};

} // namespace velmora
