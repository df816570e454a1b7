#pragma once

#include "controls/edit/korvane_edit_box.h"
#include "include/formloom/formloom_export.h"

#include <QLabel>
#include <QPushButton>

namespace KorvaneWpfControls {

class KorvaneGridControl;
class KorvaneImage;

namespace KorvaneGridInternalControls {

// The edit box of a grid cell. A finished edit writes the value into the row and makes the grid report it.
class FORMLOOM_EXPORT KorvaneDataGridTextBox : public KorvaneEditBox {
    Q_OBJECT
public:
    explicit KorvaneDataGridTextBox(QWidget* parent = nullptr);
};

// Cell text cut with an ellipsis, never wrapped.
class FORMLOOM_EXPORT KorvaneDataGridTextBlock : public QLabel {
    Q_OBJECT
public:
    explicit KorvaneDataGridTextBlock(QWidget* parent = nullptr);
    // The whole text; what shows is cut to the width.
    void SetFullText(const QString& text);
    const QString& FullText() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();
    QString m_text;
};

// The button of an empty row's cell.
class FORMLOOM_EXPORT KorvaneDataGridEmptyCell : public QPushButton {
    Q_OBJECT
public:
    explicit KorvaneDataGridEmptyCell(QWidget* parent = nullptr);
};

} // namespace KorvaneGridInternalControls

// Read-only cell text, padded to the cell height of 22.
class KorvaneDataGridTextBlockSized : public KorvaneGridInternalControls::KorvaneDataGridTextBlock {
    Q_OBJECT
public:
    explicit KorvaneDataGridTextBlockSized(QWidget* parent = nullptr);
};

// A label holding a picture of the host's icons.
class FORMLOOM_EXPORT KorvaneDataGridImage : public QLabel {
    Q_OBJECT
public:
    explicit KorvaneDataGridImage(QWidget* parent = nullptr);
    // The host icon shown; 0 for none.
    void SetIcon(int icon);
    int Icon() const { return m_icon; }

private:
    int m_icon = -1;
};

} // namespace KorvaneWpfControls
