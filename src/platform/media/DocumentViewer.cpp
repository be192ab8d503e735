/*
 * Loads a PDF and gives each page a view that renders itself when painted. The pages share the
 * document, which lives as long as one of them holds it.
 */
#include "platform/media/DocumentViewer.h"

#include <QPainter>
#include <QPdfDocument>

namespace velmora {

double DocumentPage::aspectRatio() const
{
    const QSizeF size = _document->pagePointSize(_index);
    return size.isEmpty() ? 1 : size.width() / size.height();
}

void DocumentPage::paint(QPainter& painter, const QSizeF& size) const
{
    const QRectF page({}, size);
    painter.fillRect(page, Qt::white);
    // Rendered in device pixels: 300 by 400 units at a scale of 2 give a 600 by 800 image.
    painter.drawImage(page, _document->render(_index, painter.deviceTransform().mapRect(page).size().toSize()));
}

bool DocumentViewer::open(const QString& file)
{
    if (file == _file)
        return true;
    close();
    const auto document = std::make_shared<QPdfDocument>();
    if (document->load(file) != QPdfDocument::Error::None)
        return false;
    // Set only after loading, so a file that failed can be tried again.
    _file = file;
    for (int index = 0; index < document->pageCount(); ++index)
        add(std::make_unique<DocumentPage>(document, index));
    setPages(addedViews());
    return true;
}

void DocumentViewer::close()
{
    _file.clear();
    setPages({});
    removeAddedViews();
}

} // namespace velmora
