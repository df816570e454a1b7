#include "host/app/scenes/mask_example_scene.h"

#include "host/app/run_report.h"
#include "host/modules/mask_examples/mask_examples.h"
#include "platform/win/libraries.h"
#include "platform/win/window_handles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace host {

namespace {

constexpr wchar_t kExamplesModule[] = L"MaskExamples.dll";
constexpr char kExamplesEntry[] = "MaskExamples_Create";
// The module answers the user once the host's own loop runs again. A window that is photographed and
// closed at once is gone by then, so no answering loop starts under the photographer.
constexpr int kAnswerDelayMs = 250;
// The combo of the format mask whose drop-down the open scene shows, counted from the top.
constexpr int kOpenedCombo = 4;

// The report line of an ended mask: its name and outcome, and for the wall the values the module read.
QString DescribeEnd(const wchar_t* name, const MaskExampleResult& result) {
    QString line = QString::fromWCharArray(name) + (result.outcome == MaskOutcome::Accepted
                                                        ? QStringLiteral(" accepted")
                                                        : QStringLiteral(" cancelled"));
    if (result.outcome != MaskOutcome::Accepted || std::wstring_view(name) != kWallMaskExample)
        return line;
    const WallValues& wall = result.wall;
    const auto number = [](double value) { return QString::number(value, 'g', 12); };
    return line + QStringLiteral(" length=%1 height=%2 thickness=%3 area=%4 angle=%5 layers=%6 material=%7")
                      .arg(number(wall.length), number(wall.height), number(wall.thickness),
                           number(wall.area), number(wall.angle), QString::number(wall.layers),
                           QString::fromStdWString(wall.materialName));
}

std::unique_ptr<QWidget> OpenMaskExample(const wchar_t* name) {
    // The host loads its command modules by name, as it loads the framework.
    const win::HMODULE module = win::LoadLibraryW(kExamplesModule);
    const auto create =
        module
            ? reinterpret_cast<IMaskExample* (*)(const wchar_t*)>(win::GetProcAddress(module, kExamplesEntry))
            : nullptr;
    std::shared_ptr<IMaskExample> run(create ? create(name) : nullptr);
    if (!run) {
        std::fprintf(stderr, "the mask examples module could not be loaded\n");
        return nullptr;
    }
    // From the GUI thread the mask is modeless: it shows before ShowModeless returns.
    QWidget* mask = win::WidgetFromWindow(run->ShowModeless());
    if (!mask) {
        const std::wstring why = run->Failure();
        std::fprintf(stderr, "the %ls mask did not open: %ls\n", name, why.c_str());
        return nullptr;
    }
    // The run lives as long as its window: the connection holds it and goes when the window does.
    QObject::connect(mask, &QObject::destroyed, [run] {});
    std::weak_ptr<IMaskExample> answering = run;
    QPointer<QWidget> guarded = mask;
    QTimer::singleShot(kAnswerDelayMs, mask, [answering, guarded, name] {
        const auto example = answering.lock();
        if (!example || !guarded || !guarded->isVisible())
            return;
        example->AnswerModeless();
        RunReport::Append(DescribeEnd(name, example->Result()));
    });
    return std::unique_ptr<QWidget>(mask);
}

// A picture of a mask shown in place of the mask, which goes when the picture goes: a scene whose state
// (an open drop-down, a hover toolbar) would not survive being shown again.
std::unique_ptr<QWidget> ShownAsPicture(std::unique_ptr<QWidget> mask, const QPixmap& picture) {
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    // The picture holds device pixels; the label is as large as it shows on the screen.
    label->setFixedSize(picture.deviceIndependentSize().toSize());
    label->setWindowTitle(mask->windowTitle());
    QWidget* shown = mask.release();
    QObject::connect(label.get(), &QObject::destroyed, shown, [shown] { delete shown; });
    return label;
}

} // namespace

std::unique_ptr<QWidget> OpenOptionsScene() {
    return OpenMaskExample(kOptionsMaskExample);
}

std::unique_ptr<QWidget> OpenQuestionScene() {
    return OpenMaskExample(kQuestionMaskExample);
}

std::unique_ptr<QWidget> OpenDoorScene() {
    return OpenMaskExample(kDoorMaskExample);
}

std::unique_ptr<QWidget> OpenFormatScene() {
    return OpenMaskExample(kFormatMaskExample);
}

std::unique_ptr<QWidget> OpenFormatOpenScene() {
    std::unique_ptr<QWidget> mask = OpenMaskExample(kFormatMaskExample);
    if (!mask)
        return nullptr;
    mask->show();
    QApplication::processEvents();
    QList<QComboBox*> combos = mask->findChildren<QComboBox*>();
    std::sort(combos.begin(), combos.end(), [&](QComboBox* a, QComboBox* b) {
        return a->mapTo(mask.get(), QPoint()).y() < b->mapTo(mask.get(), QPoint()).y();
    });
    if (combos.size() <= kOpenedCombo)
        return nullptr;
    QComboBox* combo = combos[kOpenedCombo];
    combo->showPopup();
    QApplication::processEvents();
    QWidget* popup = combo->view()->window();
    // The picture: the mask, with the drop-down where it opened.
    const QPoint offset = popup->mapToGlobal(QPoint()) - mask->mapToGlobal(QPoint());
    const QRect area = QRect(QPoint(), mask->size()).united(QRect(offset, popup->size()));
    // As sharp as the screen: the grabs carry the screen's pixel ratio.
    const qreal ratio = mask->devicePixelRatioF();
    QPixmap picture(area.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.drawPixmap(-area.topLeft(), mask->grab());
        painter.drawPixmap(offset - area.topLeft(), popup->grab());
    }
    combo->hidePopup();
    return ShownAsPicture(std::move(mask), picture);
}

std::unique_ptr<QWidget> OpenWallScene() {
    return OpenMaskExample(kWallMaskExample);
}

std::unique_ptr<QWidget> OpenInputScene() {
    return OpenMaskExample(kInputMaskExample);
}

std::unique_ptr<QWidget> OpenLayersScene() {
    return OpenMaskExample(kLayersMaskExample);
}

std::unique_ptr<QWidget> OpenListsScene() {
    return OpenMaskExample(kListsMaskExample);
}

std::unique_ptr<QWidget> OpenPickScene() {
    return OpenMaskExample(kPickMaskExample);
}

std::unique_ptr<QWidget> OpenPreviewScene() {
    // The preview draws its picture in the background; the photograph waits for it, though not as long as
    // the module waits before it answers the user.
    constexpr int kDrawingWaitMs = kAnswerDelayMs / 2;
    constexpr int kDrawingPollMs = 20;
    std::unique_ptr<QWidget> mask = OpenMaskExample(kPreviewMaskExample);
    if (!mask)
        return nullptr;
    mask->show();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kDrawingWaitMs)
        QApplication::processEvents(QEventLoop::AllEvents, kDrawingPollMs);
    // The pointer rests on the preview's bottom edge: its toolbar comes up.
    if (QWidget* strip = mask->findChild<QWidget*>(QStringLiteral("toolbarWheel"))) {
        const QPointF inside(strip->width() / 2.0, strip->height() / 2.0);
        QEnterEvent enter(inside, strip->mapTo(mask.get(), inside), strip->mapToGlobal(inside));
        QCoreApplication::sendEvent(strip, &enter);
        QApplication::processEvents();
    }
    const QPixmap picture = mask->grab();
    return ShownAsPicture(std::move(mask), picture);
}

std::unique_ptr<QWidget> OpenLightingScene() {
    return OpenMaskExample(kLightingMaskExample);
}

std::unique_ptr<QWidget> OpenHeightsScene() {
    return OpenMaskExample(kHeightsMaskExample);
}

} // namespace host
