#pragma once

#include "notation/musicxml/ParseState.h"

namespace velmora::notation {

/// Reads the part list into the score's part groups, and registers each part under its id.
class PartGroupParser {
public:
    explicit PartGroupParser(ParseState& state) : _state(state), _score(state.score) {}

    void parse(XmlElement partList);

private:
    struct OpenGroup {
        std::string_view number;
        PartGroupModel* group;
    };

    void readGroup(XmlElement element);
    PartGroupModel* makeGroup(XmlElement element);
    void closeGroup();
    void readPart(XmlElement element);
    void readInstruments(XmlElement element, PartModel& part);

    template <typename Name>
    std::optional<Name> readName(XmlElement name, XmlElement display) const;

    ParseState& _state;
    ScoreModel& _score;
    PartGroupModel* _openGroup = nullptr;
    std::string_view _openGroupNumber;
    /// Started while `_openGroup` was open, oldest first.
    std::vector<OpenGroup> _nestedGroups;
};

} // namespace velmora::notation
