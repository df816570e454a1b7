#pragma once

#include "include/formloom/formloom_export.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class QAbstractButton;

namespace KorvaneWpfControls {

// Shows `content` inside `button`, `padding` pixels in from its edges, in place of an earlier content
// widget (deleted); null just removes it. The button's own text is not touched.
FORMLOOM_EXPORT void SetButtonContentWidget(QAbstractButton& button, std::unique_ptr<QWidget> content,
                                            int padding);
// The content widget shown by SetButtonContentWidget; null when none.
FORMLOOM_EXPORT QWidget* ButtonContentWidget(const QAbstractButton& button);
// The size a button needs for its content widget, at least `base`.
QSize ButtonSizeForContent(const QAbstractButton& button, QSize base);

// The text of a host text id, ready for a caption: "_" marks the access key. Empty for id 0.
FORMLOOM_EXPORT QString LocalizedCaption(int textId);
// The same text without access-key marks, for tool tips and plain reading.
QString LocalizedPlainText(int textId);
// A caption without its access-key marks: "_" goes, "__" stays one underscore.
QString PlainCaption(const QString& caption);

// A rectangle filled with one colour, as colour buttons show it.
class FORMLOOM_EXPORT ColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColourSwatch(QColor colour, QWidget* parent = nullptr);
    QColor Colour() const { return m_colour; }
    QSize sizeHint() const override { return {16, 12}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

} // namespace KorvaneWpfControls
