#pragma once

#include "controls/levels/level_control.h"

namespace KorvaneWpfControls {

// A height hanging on one bottom reference level; its dialog edits the bottom level, dependency and
// offset. The height box takes -99999999 to 99999999.
class FORMLOOM_EXPORT HeightLevelControl : public LevelControl {
    Q_OBJECT
public:
    explicit HeightLevelControl(QWidget* parent = nullptr);
    ~HeightLevelControl() override;

    // Runs the host's bottom-level dialog for the attached document; nothing without a document context
    // or host dialog, and nothing changes when the dialog is cancelled.
    void EditUsingHeightLevelDialog() override;
};

} // namespace KorvaneWpfControls
