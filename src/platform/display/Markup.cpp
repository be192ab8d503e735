/*
 * Turns markup into lines of formatted runs, and plain text into markup. `readMarkup` walks from
 * tag to tag, giving the text between them the format on top of a stack that opening and closing
 * spans push and pop.
 */
#include "platform/display/Markup.h"

#include "platform/core/Number.h"

#include <QRegularExpression>

#include <cmath>

namespace velmora {

namespace {

QString plainText(QString text)
{
    static const QRegularExpression whiteSpace(R"([ \t\r\n]+)");
    // The ampersand comes last, so that `&amp;lt;` ends as the text `&lt;` and not as `<`.
    return text.replace(whiteSpace, " ")
        .replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&apos;", "'")
        .replace("&amp;", "&");
}

// Starts from the enclosing span's format, so what is not named, or has no finite value, is
// inherited. A shift replaces the outer one and is not added to it.
MarkupRun withAttributes(MarkupRun format, const QString& attributes)
{
    static const QRegularExpression attribute(R"((\w+)=['"]([^'"]*))");
    for (const QRegularExpressionMatch& match : attribute.globalMatch(attributes)) {
        const double value = toNumber(match.captured(2).toStdString());
        if (!std::isfinite(value))
            continue;
        if (match.capturedView(1) == u"fontSize")
            format.fontSize = value;
        else
            format.baselineShift = value;
    }
    return format;
}

void append(MarkupLine& line, MarkupRun run, const QString& source)
{
    run.text = plainText(source);
    // White space collapses across tags as well: `a <span> b</span>` gives the runs "a " and "b".
    if (run.text.startsWith(' ') && (line.empty() || line.back().text.endsWith(' ')))
        run.text.remove(0, 1);
    if (!run.text.isEmpty())
        line.push_back(std::move(run));
}

} // namespace

std::vector<MarkupLine> readMarkup(const QString& markup)
{
    static const QRegularExpression tag(
        R"((<br\s*/?>)|(</span>)|<span((?:\s+(?:fontSize|baselineShift)=(?:'[^'"]*'|"[^'"]*"))*)\s*>)");
    enum Group { BREAK = 1, SPAN_END, ATTRIBUTES };

    std::vector<MarkupLine> lines(1);
    std::vector<MarkupRun> formats(1);
    qsizetype textStart = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
        // A closing tag without an open span stays in the text, since `textStart` does not move
        // past it. This also keeps the bottom format on the stack.
        if (match.hasCaptured(SPAN_END) && formats.size() == 1)
            continue;
        append(lines.back(), formats.back(), markup.sliced(textStart, match.capturedStart() - textStart));
        textStart = match.capturedEnd();
        if (match.hasCaptured(BREAK))
            lines.emplace_back();
        else if (match.hasCaptured(SPAN_END))
            formats.pop_back();
        else
            formats.push_back(withAttributes(formats.back(), match.captured(ATTRIBUTES)));
    }
    append(lines.back(), formats.back(), markup.sliced(textStart));
    return lines;
}

QString markupOfText(const QString& text)
{
    static const QRegularExpression lineEnds(R"([\r\n]+)");
    // Escaping comes first, or the inserted breaks would be escaped too.
    return text.toHtmlEscaped().replace(lineEnds, "<br />");
}

} // namespace velmora
