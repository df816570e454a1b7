#pragma once

#include <QMainWindow>

#include <memory>

namespace host {

class UnitMenu;

// The host's main window: a menu of examples and a list that opens the selected scene, and the unit
// switch, whose current units the status bar shows on a sample length and angle.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens the scene with this id; false when there is none.
    bool OpenScene(const QString& id);
    // The unit switch.
    UnitMenu* Units() const;
    // The status bar's sample of the current units ("1.25 m, 90.00°").
    QString UnitSample() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace host
