#pragma once

#include <QMainWindow>

#include <memory>

namespace host {

class PaletteManager;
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
    // The palette containers docked in this window; installed as the host's palette manager while the
    // window lives. The layout is restored when the window is made and stored when it goes.
    PaletteManager* Palettes() const;
    // Keeps what a scene runs in this window until the window goes, before its palettes go.
    void HoldSceneRun(std::shared_ptr<void> run);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace host
