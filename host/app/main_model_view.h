#pragma once

#include <QWidget>

#include <memory>

namespace ViewPanes {
class ModelViewPane;
}

namespace host {

// The main window's model view: a view pane of the sample building with the framework's main-view strip
// along its top. The strip is made when the view first shows, since the framework registers it only
// after start-up.
class MainModelView : public QWidget {
    Q_OBJECT
public:
    explicit MainModelView(QWidget* parent = nullptr);
    ~MainModelView() override;

    // The pane.
    ViewPanes::ModelViewPane* Pane() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace host
