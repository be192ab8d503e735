#pragma once

#include "notation/model/EngravoError.h"
#include "notation/model/ScoreModel.h"
#include "platform/core/Xml.h"

namespace velmora::notation {

/// Reads a partwise MusicXML document into a new score. The document is left as it is, and nothing is kept between
/// reads. A document that cannot be read throws a `std::runtime_error`, mostly an `EngravoParseError`.
struct MusicXMLParser {
    bool fingeringsAsNoteNames = false;
    bool hideNotesNames = false;
    bool showCourtesyAccidentalsOnNextBar = true;
    bool showCourtesyAccidentalsAcrossOctaves = true;

    std::shared_ptr<ScoreModel> parse(const XmlDocument& document) const;
    /// Refuses a text longer than the reader accepts before it builds anything.
    std::shared_ptr<ScoreModel> parse(std::string_view text) const;
};

} // namespace velmora::notation
