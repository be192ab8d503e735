#pragma once

#include "platform/ui/PaintedView.h"

class QPdfDocument;

namespace velmora {

class DocumentPage : public PaintedView {
    Q_OBJECT
    /// Width over height.
    Q_PROPERTY(double aspectRatio READ aspectRatio CONSTANT)

public:
    DocumentPage(std::shared_ptr<QPdfDocument> document, int index) : _document(std::move(document)), _index(index) {}

    double aspectRatio() const;
    void paint(QPainter& painter, const QSizeF& size) const override;

private:
    std::shared_ptr<QPdfDocument> _document;
    int _index;
};

/// Shows a PDF as one column of pages, which are its added views and always fit its width.
class DocumentViewer : public View {
    Q_OBJECT
    VELMORA_PROPERTY(QList<QObject*>, pages, setPages);

public:
    using View::View;

    /// Tells whether the file could be read. If not, the viewer is left empty.
    bool open(const QString& file);
    void close();

private:
    QString _file;
};

} // namespace velmora
