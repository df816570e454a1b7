#pragma once

#include <QMainWindow>

namespace host {

// The host's main window: a menu of examples and a list that opens the selected scene.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens the scene with this id; false when there is none.
    bool OpenScene(const QString& id);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace host
