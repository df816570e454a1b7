#pragma once

#include "include/formloom/formloom_export.h"

#include <QWidget>

#include <functional>

class QAbstractButton;

namespace KorvaneWpfControls {

// A 16 x 16 symbol in a corner of a filter button; releasing the mouse button on it runs its action
// instead of clicking the button. It follows the button's size and is hidden (collapsed) on request.
class FORMLOOM_EXPORT FilterAdorner : public QWidget {
    Q_OBJECT
public:
    // Where the symbol stands on its button.
    enum class Corner { TopLeft, TopRight };

    FilterAdorner(QAbstractButton& adorned, int iconNumber, Corner corner, std::function<void()> action);
    ~FilterAdorner() override;

    // The host icon it shows.
    int IconNumber() const { return m_iconNumber; }
    // Places it for the button's current size.
    void Place();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_iconNumber;
    Corner m_corner;
    std::function<void()> m_action;
};

// The reset symbol of a filter button (top right).
class FilterResetAdorner : public FilterAdorner {
    Q_OBJECT
public:
    static constexpr int IconNumber = 14563;
    FilterResetAdorner(QAbstractButton& adorned, std::function<void()> action)
        : FilterAdorner(adorned, IconNumber, Corner::TopRight, std::move(action)) {}
};

// The select-loaded-files symbol of the drawing-file filter (top left).
class FORMLOOM_EXPORT SelectLoadedAdorner : public FilterAdorner {
    Q_OBJECT
public:
    static constexpr int IconNumber = 8630;
    SelectLoadedAdorner(QAbstractButton& adorned, std::function<void()> action)
        : FilterAdorner(adorned, IconNumber, Corner::TopLeft, std::move(action)) {}
};

} // namespace KorvaneWpfControls
