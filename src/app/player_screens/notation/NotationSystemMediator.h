#pragma once

#include "app/data/events/EngravoEvents.h"
#include "app/player_screens/notation/NotationSystem.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

#include <deque>

namespace velmora {

class EngravoAdapter;
struct LessonAssetMetadata;
class LessonPlayerModel;
struct NotationSelectionChangeEvent;

/// Has the current step's score loaded, read and rendered, stacks its systems, and moves them with the play clock and
/// the learner's finger.
class NotationSystemMediator : public Mediator {
public:
    /// Every score is laid out to this width, and then scaled.
    static constexpr unsigned SYSTEM_WIDTH = 700;

    NotationSystemMediator(NotationSystem& view, EventBus& bus, LessonPlayerModel& model, EngravoAdapter& engravo)
        : _view(view), _bus(bus), _model(model), _engravo(engravo)
    {}

private:
    /// How far the score last requested has come.
    enum class Progress { LOADING, RENDERING, SHOWN };

    /// What a score is read with, taken on the UI thread for a read that runs off it.
    struct ReadingSettings {
        bool fingeringsAsNoteNames = false;
        bool hideNoteNames = false;
        bool noDescriptionProvided = true;
    };

    struct Drag {
        double previousY = 0;
        /// Newest first.
        std::deque<double> deltas;
    };

    void onRegister() override;
    void onRemove() override;

    void listenToPlay();
    void listenToPointer();

    void chooseScore();
    void onLoaded(const EngravoMusicXMLEvent& event);
    void render();
    ReadingSettings readingSettings() const;
    /// Runs off the UI thread.
    static std::shared_ptr<notation::ScoreModel> readScore(const XmlDocument& xml, ReadingSettings settings);
    /// Takes the last score away, so that nobody takes it for this one.
    void showUnreadable();
    void onRenderComplete();
    void stackSystems();
    void setProgress(Progress progress);

    void followPlayMode();
    void dragTo(double y);
    void select(const NotationSelectionChangeEvent& range);

    NotationSystem& _view;
    EventBus& _bus;
    LessonPlayerModel& _model;
    EngravoAdapter& _engravo;
    std::shared_ptr<LessonAssetMetadata> _currentXMLAsset;
    /// Engraving writes into a score, so every render reads this afresh.
    std::optional<XmlDocument> _currentXML;
    Progress _progress = Progress::LOADING;
    /// The score last sent to the engine, unless a later document or label style has overtaken it.
    std::shared_ptr<notation::ScoreModel> _awaitedScore;
    /// The engine was busy when the document should have been rendered.
    bool _renderIsDue = false;
    /// Counts the reads begun, so that only the outcome of the latest is used.
    std::uint64_t _reads = 0;
    std::optional<Drag> _drag;
    Connection _announcement;
};

} // namespace velmora
